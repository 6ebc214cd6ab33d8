/*
 * Checks point queries against box colliders and the fall and landing of rigid bodies. Each test
 * builds its boxes in an engine of its own, then either asks Physics2D what lies at a world point
 * or steps the engine and reads the body's position and the landings its listener counted.
 * Positions are centres and y grows upwards, so half a box's height separates its position from
 * its edges.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collision_listener_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vec2;

class Physics2DTest : public ::testing::Test {
protected:
    Physics2DTest() { engine::Log::setEcho(false); }

    // The position is local to the parent, and the collider's size is in local units too, so the
    // scale of a parent shrinks both.
    GameObject& box(const std::string& name, engine::Vec3 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = e.createObject(name, parent);
        o.transform().setLocalPosition(at);
        o.addComponent<BoxCollider2D>(size);
        return o;
    }
    // An empty result means that nothing was hit, which keeps a miss apart from a box with an
    // unexpected name.
    std::optional<std::string> hitAt(Vec2 p) {
        BoxCollider2D* hit = Physics2D::OverlapPoint(e, p);
        if (!hit) return std::nullopt;
        return hit->gameObject().name();
    }

    // A frame lasts 1/60 s, so 0.1 s of stepping is six frames.
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 3}};
};

TEST_F(Physics2DTest, PointFindsTheCellUnderItThroughParentOffsetAndScale) {
    // A board node moved and halved: cells of 85 local units are 42.5 apart in the world.
    GameObject& board = e.createObject("Board");
    board.transform().setLocalPosition({100, 50, 0});
    board.transform().setLocalScale({0.5f, 0.5f, 1});
    // In the world the centre is at x = 100 - 85 * 0.5 = 57.5 and the half width is 85 * 0.5 / 2 =
    // 21.25. That is why the points 21 away from the centre of "Right" hit and those 22 away miss.
    box("Left", {-85, 0, 0}, {85, 85}, &board).setTag("Block");
    box("Right", {0, 0, 0}, {85, 85}, &board).setTag("Block");
    // Lands at x = 100 + 400 * 0.5 = 300 and reaches from 278.75 to 321.25, so x = 250 falls in
    // the gap.
    box("Far", {400, 0, 0}, {85, 85}, &board);

    struct Case {
        Vec2 point;
        std::optional<std::string> expected;
    } cases[] = {
        {{100, 50}, "Right"},         // a cell's centre
        {{100 - 42.5f, 50}, "Left"},  // the other cell's centre
        {{100 + 21, 50 + 21}, "Right"},
        {{100 + 22, 50}, std::nullopt},   // past the right edge
        {{100, 50 + 22}, std::nullopt},   // above the row
        {{250, 50}, std::nullopt},        // the gap before "Far"
        {{300, 50}, "Far"},
        {{-500, -500}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitAt(c.point), c.expected) << c.point.x << "," << c.point.y;
    EXPECT_EQ(Physics2D::OverlapPoint(e, {100, 50})->tag(), "Block");
}

TEST_F(Physics2DTest, TopmostIsNearestTheCameraThenDrawnLast) {
    // A smaller z is nearer the camera. The box at the back is made first and the two in front
    // share z = -1, so only their order of creation can decide between them.
    box("Back", {0, 0, 5}, {100, 100});
    box("Front", {0, 0, -1}, {100, 100});
    box("FrontLater", {0, 0, -1}, {100, 100});
    EXPECT_EQ(hitAt({0, 0}), "FrontLater");
    auto all = Physics2D::OverlapPointAll(e, {0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->gameObject().name(), "Front");
    EXPECT_EQ(all[2]->gameObject().name(), "Back");
}

TEST_F(Physics2DTest, HiddenObjectsAndDisabledCollidersAreNotHit) {
    // The boxes that must be skipped all lie in front of "Shown", so any one still taking part
    // would win the query.
    GameObject& hidden = box("Hidden", {0, 0, -5}, {100, 100});
    GameObject& disabled = box("Disabled", {0, 0, -4}, {100, 100});
    GameObject& parent = e.createObject("Parent");
    box("UnderHiddenParent", {0, 0, -3}, {100, 100}, &parent);
    box("Shown", {0, 0, 0}, {100, 100});
    hidden.setActive(false);
    disabled.getComponent<BoxCollider2D>()->setEnabled(false);
    // The box below keeps its own active flag. It is left out because its parent is inactive.
    parent.setActive(false);
    EXPECT_EQ(hitAt({0, 0}), "Shown");
}

// A component on the body that also listens for contacts, and so counts the landings.
class LandingLog : public engine::Component, public engine::CollisionListener2D {
public:
    int landings = 0;
    std::string lastOther;
    void onCollisionEnter2D(BoxCollider2D& other) override {
        ++landings;
        lastOther = other.gameObject().name();
    }
};

TEST_F(Physics2DTest, BodyFallsLandsOnceAndRestsOnTheGround) {
    box("Ground", {0, -100, 0}, {400, 20});  // top edge at y = -90
    // The bottom starts at 200 - 20 = 180, which leaves a fall of 270 to the ground's top at -90.
    GameObject& cat = box("Cat", {0, 200, 0}, {40, 40});
    cat.addComponent<engine::Rigidbody2D>();
    auto& log = cat.addComponent<LandingLog>();

    e.stepSeconds(0.1);
    const float afterShortFall = cat.transform().position().y;
    EXPECT_LT(afterShortFall, 200);
    EXPECT_EQ(log.landings, 0);

    e.stepSeconds(3);
    // The cat rests on the ground for many frames by now, yet the call comes for the first touch
    // only.
    EXPECT_EQ(log.landings, 1);
    EXPECT_EQ(log.lastOther, "Ground");
    EXPECT_NEAR(cat.transform().position().y, -90 + 20, 0.5f);  // bottom on the ground's top

    // Frozen time keeps the contact: no second landing when time runs again.
    e.time().setTimeScale(0);
    // Frozen frames could look like a lost contact, which would count as a second landing once
    // time runs.
    e.stepFrames(5);
    e.time().setTimeScale(1);
    e.stepFrames(30);
    EXPECT_EQ(log.landings, 1);
    EXPECT_NEAR(cat.transform().position().y, -70, 0.5f);
}

TEST_F(Physics2DTest, FrozenTimeHoldsAFallingBodyInTheAir) {
    GameObject& cat = box("Cat", {0, 200, 0}, {40, 40});
    cat.addComponent<engine::Rigidbody2D>();
    // The body gathers speed first, so the test stops a real fall and not a body at rest.
    e.stepFrames(10);
    e.time().setTimeScale(0);
    e.step();  // the scale applies from the next frame
    const float y = cat.transform().position().y;
    e.stepFrames(20);
    // Compared exactly, since even a tiny drift would mean that the body still moves.
    EXPECT_EQ(cat.transform().position().y, y);
}

TEST_F(Physics2DTest, TriggersAreHitButNeverStopABody) {
    box("Zone", {0, 0, 0}, {400, 20}).getComponent<BoxCollider2D>()->setTrigger(true);
    GameObject& cat = box("Cat", {0, 100, 0}, {40, 40});
    cat.addComponent<engine::Rigidbody2D>();
    auto& log = cat.addComponent<LandingLog>();
    e.stepSeconds(2);
    // The zone's bottom is at -10, so the cat has gone all the way through.
    EXPECT_LT(cat.transform().position().y, -100);
    EXPECT_EQ(log.landings, 0);
    // x = 150 is inside the zone, which reaches to 200, but well away from the cat's column of 20
    // to either side.
    EXPECT_EQ(hitAt({150, 0}), "Zone");
}

}  // namespace
