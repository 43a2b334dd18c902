// The names by which a lower layer of the game reaches a higher one are
// checked when the game registers: a missing class, a field of another
// type or a class without the asked interface stops the start at once,
// naming what is wrong.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/records/hero_kind.h"
#include "game/records/upper_layers.h"
#include "game/register.h"

namespace fh::test {
namespace {

// Stand-ins for the higher layers' classes, right or wrong.
struct Controls : Component {
    float True = 0;
    static void bind(ClassBinder<Controls>& b) { b.field("True", &Controls::True); }
};
struct IntControls : Component {
    int32_t True = 0;
    static void bind(ClassBinder<IntControls>& b) { b.field("True", &IntControls::True); }
};
struct Health : Component {
    float H = 100;
    static void bind(ClassBinder<Health>& b) { b.field("H", &Health::H); }
};
struct Menu : Component, MenuCover {
    static void bind(ClassBinder<Menu>&) {}
    bool coverMenu() override { return true; }
    bool uncoverMenu() override { return true; }
};
struct NotAMenu : Component {
    static void bind(ClassBinder<NotAMenu>&) {}
};

void addHealths(Registry& r) {
    for (HeroKind k : kAllHeroes) r.add<Health>(std::string(healthClassName(k)));
}

std::string refusal(const Registry& r) {
    try {
        checkUpperLayers(r);
    } catch (const RegistryError& e) {
        return e.what();
    }
    return "";
}

TEST(gameUpperLayers, TheGameItselfPasses) {
    Registry r;
    EXPECT_NO_THROW(registerGame(r));
}

TEST(gameUpperLayers, EachWrongNameIsRefusedNamingIt) {
    {
        Registry r;  // no in-level controls at all
        addHealths(r);
        r.add<Menu>("MobileLevele");
        EXPECT_NE(refusal(r).find("\"MobileGood\""), std::string::npos) << refusal(r);
    }
    {
        Registry r;  // the flag is an integer
        r.add<IntControls>("MobileGood");
        addHealths(r);
        r.add<Menu>("MobileLevele");
        EXPECT_NE(refusal(r).find("float field \"True\""), std::string::npos) << refusal(r);
    }
    {
        Registry r;  // the menu cannot cover itself
        r.add<Controls>("MobileGood");
        addHealths(r);
        r.add<NotAMenu>("MobileLevele");
        EXPECT_NE(refusal(r).find("MenuCover"), std::string::npos) << refusal(r);
    }
    {
        Registry r;  // all as the lower layers expect
        r.add<Controls>("MobileGood");
        addHealths(r);
        r.add<Menu>("MobileLevele");
        EXPECT_EQ(refusal(r), "");
    }
}

class gameByName : public EngineTest {};

TEST_F(gameByName, FindsTheLiveComponentAndItsFieldOrSaysWhatIsMissing) {
    registry.add<Controls>("MobileGood");
    addScene("S", R"({"objects": [{"name": "C", "components": [{"class": "MobileGood"}]},
                                  {"name": "Probe", "components": [{"class": "Probe"}]}]})");
    load("S");
    Component* probe = engine->scene()->findObject("Probe")->components()[0].get();
    Component* controls = findByClassName(*probe, "MobileGood");
    ASSERT_NE(controls, nullptr);
    fieldByName<float>(*controls, "True") = 2;
    EXPECT_EQ(static_cast<Controls*>(controls)->True, 2);
    EXPECT_THROW(fieldByName<int32_t>(*controls, "True"), RegistryError);
    EXPECT_THROW(fieldByName<float>(*controls, "False"), RegistryError);
    EXPECT_THROW(findByClassName(*probe, "NoSuchClass"), RegistryError);
    EXPECT_THROW(findByClassNameAs<MenuCover>(*probe, "MobileGood"), RegistryError);
    // A class with no live component gives null, as find<T>() does.
    engine->scene()->findObject("C")->hide();
    EXPECT_EQ(findByClassName(*probe, "MobileGood"), nullptr);
}

}  // namespace
}  // namespace fh::test
