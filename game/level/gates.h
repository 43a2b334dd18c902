#pragma once
// Level gates, trigger areas touched by the hero ("Not"): mark gates write
// fixed current-level marks of the level record; Box8 heals the active hero
// in every frame once touched; S asks the record to clear every mark.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

// The marks one gate writes: levels set to 2, then levels set to 0
// (0 ends a list).
struct GateMarks {
    std::string_view name;
    std::array<int8_t, 2> set;
    std::array<int8_t, 5> clear;
};

// clang-format off
inline constexpr std::array<GateMarks, 20> kGateMarks = {{
    {"Box1",    {1},      {2, 3, 4, 5, 6}},
    {"Box2",    {2},      {1, 3, 4, 5, 6}},
    {"Box3",    {3},      {1, 2, 4, 5, 6}},
    {"Box4",    {4},      {1, 2, 3, 5, 6}},
    {"Box5",    {5},      {1, 2, 3, 4, 6}},
    {"Box6",    {6},      {1, 2, 3, 4, 5}},
    {"Box7",    {7},      {2, 4, 5, 6}},
    {"Sc",      {8},      {}},
    {"Box9",    {9},      {}},
    {"Box10",   {10},     {9, 11}},
    {"Box11",   {11},     {10}},
    {"Box12",   {12},     {9, 10, 11}},
    // From 13 on, the level-12 mark stays set beside the gate's own.
    {"Box13",   {12, 13}, {9, 10, 11}},
    {"Box14",   {12, 14}, {9, 10, 11, 13}},
    {"Box15",   {12, 15}, {9, 10, 11, 13}},
    {"Box16",   {12, 16}, {9, 10, 11, 13}},
    {"Box19",   {12, 19}, {9, 10, 11, 13}},
    {"Box20",   {12, 20}, {10, 11, 13, 19}},
    {"Box2020", {20},     {10, 11, 12, 13, 19}},
    {"Box26",   {26},     {9, 10, 11, 13}},
}};
// clang-format on

class MarkGate : public Component {
public:
    explicit MarkGate(const GateMarks& marks) : marks_(&marks) {}
    static void bind(ClassBinder<MarkGate>&) {}
    void onTrigger(const Contact& c) override;

private:
    const GateMarks* marks_;
};

// Sc also carries a text object that nothing uses.
class ScGate : public MarkGate {
public:
    ScGate();
    static void bind(ClassBinder<ScGate>& b) { b.field("Text", &ScGate::message); }
    ObjRef message;  // "Text"
};

class Box8 : public Component {
public:
    static void bind(ClassBinder<Box8>& b);
    void tick() override;
    void onTrigger(const Contact& c) override;

    ObjRef message;  // "Text": shown when the hero touches the gate
    // Health the healing stops at, so the number a player reads stays a
    // health and not a counter; a hero above it (a potion) keeps what he has.
    // 0: no limit, the health grows for as long as the scene runs.
    float healTo = 0;

private:
    bool touched = false;  // "Driaaa": never cleared in the scene
};

class S : public Component {
public:
    static void bind(ClassBinder<S>&) {}
    void start() override;
};

}  // namespace fh
