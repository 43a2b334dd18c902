// The hurt sound and the health bar's shake (the scenario runner cannot
// count a sound's plays).
#include "engine_fixture.h"
#include "game/level/hero_health.h"
#include "game/register.h"
#include "platform/audio/sound_source.h"
#include "platform/render/drawables.h"

namespace fh::test {
namespace {

class heroHurt : public EngineTest {
protected:
    heroHurt() {
        registerGame(registry);
        addScene("S", R"({"objects": [
          {"name": "Ouch", "components": [{"class": "SoundSource", "clip": "hurt"}]},
          {"name": "Bar", "pos": [300, -95, 0]},
          {"name": "Hero", "components": [
            {"class": "SpriteRenderer", "color": [1, 1, 1, 0.5]},
            {"class": "PlayerHealth"},
            {"class": "HurtFeedback", "sound": "Ouch", "bar": "Bar", "flashSeconds": 0.25,
             "shakeSeconds": 0.5}]}]})");
        load("S");
        frames(1);
    }
    HeroHealth& health() { return *engine->scene()->findObject("Hero")->get<HeroHealth>(); }
    uint32_t plays() {
        return engine->scene()->findObject("Ouch")->get<SoundSource>()->playCount();
    }
    Vec3 bar() { return engine->scene()->findObject("Bar")->localPosition(); }
    Color tint() { return engine->scene()->findObject("Hero")->get<SpriteRenderer>()->color; }
};

TEST_F(heroHurt, EveryHitPlaysTheSoundShakesTheBarAndRestoresBoth) {
    health().TakeDamage(10);
    health().TakeDamage(10);
    EXPECT_EQ(plays(), 2u);
    EXPECT_EQ(tint(), (Color{1, 0.35f, 0.3f, 1}));
    frames(4);
    EXPECT_NE(bar().x, 300) << "shaking";
    EXPECT_EQ(bar().y, -95);
    frames(12);  // past the flash: the sprite's own tint, alpha and all
    EXPECT_EQ(tint(), (Color{1, 1, 1, 0.5f}));
    frames(16);  // past the shake
    EXPECT_EQ(bar().x, 300);
    EXPECT_EQ(health().hitPoints, 80) << "the health rules are untouched";

    health().TakeDamage(0);
    EXPECT_EQ(plays(), 2u) << "no damage, no sound";
    health().TakeDamage(100);  // the killing blow is heard too
    EXPECT_EQ(plays(), 3u);
    EXPECT_TRUE(health().isDead);
}

}  // namespace
}  // namespace fh::test
