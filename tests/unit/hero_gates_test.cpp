// Every mark gate, registered under its own name, writes exactly the marks
// of its row in the gate table and leaves the rest; a few rows are pinned
// here as the game defines them, so a slip in the table shows too.
#include <set>

#include "engine_fixture.h"
#include "game/level/gates.h"
#include "game/records/level_record.h"
#include "game/register.h"

namespace fh::test {
namespace {

// Builds one scene with a MobileNew record and one object per gate, then fires each gate's trigger
// by hand and compares the whole range of marks with a table. Registering the game's classes first
// lets the scene text name them. A further gate needs only a row with its registered name and its
// two lists of marks.
class gateMarks : public EngineTest {
protected:
    gateMarks() { registerGame(registry); }
};

std::set<int> marksOf(std::span<const int8_t> levels) {
    std::set<int> out;
    for (int n : levels)
        if (n != 0) out.insert(n);
    return out;
}

const GateMarks& row(std::string_view name) {
    for (const GateMarks& g : kGateMarks)
        if (g.name == name) return g;
    ADD_FAILURE() << "no gate " << name;
    return kGateMarks.front();
}

TEST(gateTable, PinnedRowsAreAsTheGameHasThem) {
    struct Pinned {
        const char* name;
        std::set<int> set, cleared;
    };
    const Pinned pinned[] = {
        {"Box1", {1}, {2, 3, 4, 5, 6}},          {"Box7", {7}, {2, 4, 5, 6}},      {"Sc", {8}, {}},
        {"Box13", {12, 13}, {9, 10, 11}},  // from 13 on the level-12 mark stays set
        {"Box2020", {20}, {10, 11, 12, 13, 19}}, {"Box26", {26}, {9, 10, 11, 13}},
    };
    for (const Pinned& p : pinned) {
        EXPECT_EQ(marksOf(row(p.name).set), p.set) << p.name;
        EXPECT_EQ(marksOf(row(p.name).clear), p.cleared) << p.name;
    }
}

TEST_F(gateMarks, EachGateSetsAndClearsItsMarksAndLeavesTheRest) {
    std::string objects;
    for (const GateMarks& g : kGateMarks)
        objects += std::string(R"(, {"name": "G)") + std::string(g.name) +
                   R"(", "components": [{"class": ")" + std::string(g.name) + R"("}]})";
    addScene("S", R"({"objects": [{"name": "Records", "components": [{"class": "MobileNew"}]})" +
                      objects + "]}");
    load("S");
    auto* record = engine->scene()->find<MobileNew>();
    ASSERT_NE(record, nullptr);
    const int untouched = 7;
    for (const GateMarks& g : kGateMarks) {
        const std::set<int> set = marksOf(g.set), cleared = marksOf(g.clear);
        record->currentMarks.fill(untouched);
        Component* gate =
            engine->scene()->findObject("G" + std::string(g.name))->components()[0].get();
        gate->onTrigger({nullptr, "Sord"});
        for (int n = 1; n <= kLevelCount; ++n)
            EXPECT_EQ(record->currentMarks[n], untouched) << g.name;
        gate->onTrigger({nullptr, "Not"});
        for (int n = 1; n <= kLevelCount; ++n) {
            int want = set.count(n) ? 2 : cleared.count(n) ? 0 : untouched;
            EXPECT_EQ(record->currentMarks[n], want) << g.name << " B" << n << "v";
        }
    }
}

}  // namespace
}  // namespace fh::test
