// Every mark gate, registered under its own name, writes exactly its marks.
#include <set>

#include "engine_fixture.h"
#include "game/records/level_record.h"
#include "game/register.h"

namespace fh::test {
namespace {

class gateMarks : public EngineTest {
protected:
    gateMarks() { registerGame(registry); }
};

TEST_F(gateMarks, EachGateSetsAndClearsItsMarksAndLeavesTheRest) {
    struct Gate {
        const char* name;
        std::set<int> set, cleared;
    };
    const Gate gates[] = {
        {"Box1", {1}, {2, 3, 4, 5, 6}},
        {"Box2", {2}, {1, 3, 4, 5, 6}},
        {"Box3", {3}, {1, 2, 4, 5, 6}},
        {"Box4", {4}, {1, 2, 3, 5, 6}},
        {"Box5", {5}, {1, 2, 3, 4, 6}},
        {"Box6", {6}, {1, 2, 3, 4, 5}},
        {"Box7", {7}, {2, 4, 5, 6}},
        {"Sc", {8}, {}},
        {"Box9", {9}, {}},
        {"Box10", {10}, {9, 11}},
        {"Box11", {11}, {10}},
        {"Box12", {12}, {9, 10, 11}},
        {"Box13", {12, 13}, {9, 10, 11}},
        {"Box14", {12, 14}, {9, 10, 11, 13}},
        {"Box15", {12, 15}, {9, 10, 11, 13}},
        {"Box16", {12, 16}, {9, 10, 11, 13}},
        {"Box19", {12, 19}, {9, 10, 11, 13}},
        {"Box20", {12, 20}, {10, 11, 13, 19}},
        {"Box2020", {20}, {10, 11, 12, 13, 19}},
        {"Box26", {26}, {9, 10, 11, 13}},
    };
    std::string objects;
    for (const Gate& g : gates)
        objects += std::string(R"(, {"name": "G)") + g.name + R"(", "components": [{"class": ")" +
                   g.name + R"("}]})";
    addScene("S", R"({"objects": [{"name": "Records", "components": [{"class": "MobileNew"}]})" +
                      objects + "]}");
    load("S");
    auto* record = engine->scene()->find<MobileNew>();
    ASSERT_NE(record, nullptr);
    const int untouched = 7;
    for (const Gate& g : gates) {
        record->Bv.fill(untouched);
        Component* gate =
            engine->scene()->findObject(std::string("G") + g.name)->components()[0].get();
        gate->onTrigger({nullptr, "Sord"});
        for (int n = 1; n <= kLevelCount; ++n) EXPECT_EQ(record->Bv[n], untouched) << g.name;
        gate->onTrigger({nullptr, "Not"});
        for (int n = 1; n <= kLevelCount; ++n) {
            int want = g.set.count(n) ? 2 : g.cleared.count(n) ? 0 : untouched;
            EXPECT_EQ(record->Bv[n], want) << g.name << " B" << n << "v";
        }
    }
}

}  // namespace
}  // namespace fh::test
