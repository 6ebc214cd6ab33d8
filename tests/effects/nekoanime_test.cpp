// Decorative animals: the blink on the wall clock, the random drop and the
// meow of the first landing.
#include <chrono>

#include "effects/nekoanime.h"
#include "effects_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace std::chrono_literals;
using effects_test::EffectsTest;

class NekoanimeTest : public EffectsTest {
protected:
    const engine::Sprite open = engine::Sprite::solid({1, 0, 0, 1});
    const engine::Sprite closed = engine::Sprite::solid({0, 0, 1, 1});

    // A ground to land on, top edge at y = 0.
    void SetUp() override {
        auto& ground = e.createObject("Ground");
        ground.transform().setLocalPosition({0, -10, 0});
        ground.addComponent<engine::BoxCollider2D>(engine::Vec2{2000, 20});
    }

    nekoanime& animal(bool randomX, engine::Vec3 at, float placementScale = 1) {
        engine::Engine::Build build(e);  // scene data: fields are set before creation
        auto& o = e.createObject("Cat");
        o.transform().setLocalPosition(at);
        o.addComponent<engine::SpriteRenderer>(open);
        o.addComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 0.5f});
        o.addComponent<engine::Rigidbody2D>().setGravityScale(0.02f);
        o.addComponent<engine::AudioSource>();
        auto& cat = o.addComponent<nekoanime>();
        cat.Sprites = {open, closed};
        cat.randomX = randomX;
        cat.placementScale = placementScale;
        return cat;
    }
    const engine::Sprite& shown(nekoanime& cat) {
        return cat.gameObject().getComponent<engine::SpriteRenderer>()->sprite();
    }
    // Steps until a blink starts; one frame in 150 starts one.
    bool waitForBlink(nekoanime& cat) {
        for (int i = 0; i < 3000 && !cat.eyechange; ++i) e.step();
        return cat.eyechange;
    }
};

TEST_F(NekoanimeTest, BlinkLastsFourHundredMillisecondsOfWallClockEvenWithTimeFrozen) {
    nekoanime& cat = animal(false, {0, 1, 0});
    ASSERT_TRUE(waitForBlink(cat));
    EXPECT_EQ(shown(cat), closed);
    e.time().setTimeScale(0);
    clock.advance(399ms);
    e.stepFrames(3);
    EXPECT_TRUE(cat.eyechange);
    EXPECT_EQ(shown(cat), closed);
    clock.advance(2ms);
    e.step();
    EXPECT_FALSE(cat.eyechange);
    EXPECT_EQ(shown(cat), open);
}

TEST_F(NekoanimeTest, BlinksStartAboutOnceInAHundredAndFiftyFrames) {
    nekoanime& cat = animal(false, {0, 1, 0});
    int blinks = 0;
    for (int i = 0; i < 15000; ++i) {
        const bool before = cat.eyechange;
        e.step();
        if (!before && cat.eyechange) {
            ++blinks;
            clock.advance(1s);  // let it end at the next frame
        }
    }
    EXPECT_GT(blinks, 60);
    EXPECT_LT(blinks, 140);
}

TEST_F(NekoanimeTest, PlacedAnimalStaysWhereTheScenePutItAndNeverMeows) {
    nekoanime& cat = animal(false, {1.5f, 0.25f, 0});
    e.stepSeconds(3);
    EXPECT_EQ(cat.transform().position().x, 1.5f);
    EXPECT_NEAR(cat.transform().position().y, 0.25f, 0.02f);  // resting on the ground
    EXPECT_TRUE(played.empty());
}

TEST_F(NekoanimeTest, RandomAnimalDropsFromARandomPlaceAndMeowsOnlyAtItsFirstLanding) {
    nekoanime& cat = animal(true, {0, 0, 0}, 0.1f);
    const engine::Vec3 at = cat.transform().position();
    EXPECT_GE(at.x, -0.25f);
    EXPECT_LE(at.x, 0.25f);
    const float y = at.y / 0.1f;
    EXPECT_GE(y, 19.999f);
    EXPECT_LE(y, 49.001f);
    EXPECT_NEAR(y, std::round(y), 1e-3f);  // a whole number of placement units

    e.stepSeconds(30);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], nekoanime::kMeow);
    EXPECT_FALSE(cat.randomX);

    cat.transform().setPosition({0, 2, 0});  // dropped again: a second landing is silent
    e.stepSeconds(10);
    EXPECT_EQ(played.size(), 1u);
}

}  // namespace
