// Clips, state machines and the ready-made controllers.
#include <gtest/gtest.h>

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorPresets;
using engine::Ease;

namespace {

// Plays clips, state machines and the ready-made controllers frame by frame and checks the pose
// they leave on the objects. The engine moves 0.05 s a frame, so expected values follow from
// counting steps: a trigger is taken in the next step, which also moves the new clip on by one
// frame. Track sampling, easing and the plain tween are checked by direct calls with chosen times
// and need no frames.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    float scale(const engine::GameObject& o) const { return o.transform().localScale().x; }

    engine::Engine engine{engine::EngineSettings{0.05, 1}};  // 20 frames a second: 0.05 s steps
};

}  // namespace

TEST(AnimationClipTest, KeysInterpolateEaseAndHold) {
    engine::AnimationTrack track;
    track.property = AnimatedProperty::UniformScale;
    track.key(0.2f, 0).key(0.6f, 2, Ease::Step).key(1.0f, 1);  // a key's curve leads to the next
    struct Case {
        float time, expected;
    };
    // Before the first key its value 0 holds. 0.4 is halfway from 0.2 to 0.6 and gives 1. The Step
    // key keeps 2 until 1.0, where the last key's 1 takes over and holds.
    const Case cases[] = {{0, 0}, {0.2f, 0}, {0.4f, 1}, {0.6f, 2}, {0.9f, 2}, {1.0f, 1}, {5, 1}};
    for (const auto& c : cases) EXPECT_NEAR(track.sample(c.time)[0], c.expected, 1e-5) << c.time;

    engine::AnimationTrack active;
    active.property = AnimatedProperty::Active;
    // A linear blend would give 0.98 at 0.49, so the 0 there shows that an Active track ignores
    // blending even when its keys name no curve.
    active.key(0, 0).key(0.5f, 1);
    EXPECT_EQ(active.sample(0.49f)[0], 0);  // the flag steps, it never fades
    EXPECT_EQ(active.sample(0.5f)[0], 1);

    const std::array<Ease, 10> curves = {Ease::Linear,  Ease::Step,      Ease::InQuad,     Ease::OutQuad,
                                         Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,   Ease::InOutCubic,
                                         Ease::OutBack, Ease::SmoothStep};
    // The curves may differ in between, but each has to start at 0 and end at 1, or an animation
    // would jump at its keys.
    for (Ease e : curves) {
        EXPECT_FLOAT_EQ(engine::ease(e, 0), 0) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(engine::ease(e, 1), 1) << static_cast<int>(e);
    }
    EXPECT_GT(engine::ease(Ease::OutBack, 0.8f), 1);  // the overshoot
}

TEST_F(AnimatorTest, ClipsDriveChildrenByPathAndLoop) {
    engine::GameObject& root = engine.createObject("Group");
    engine::GameObject& star = root.createChild("Star");
    auto& image = star.addComponent<engine::Image>();
    AnimationClip blink(1, true);
    blink.track("Star", AnimatedProperty::Alpha).key(0, 1).key(0.5f, 0).key(1, 1);
    blink.track("Star", AnimatedProperty::LocalPosition).key(0, engine::Vec3{0, 0, 0}).key(1, engine::Vec3{10, 20, 0});
    blink.track("Missing/Child", AnimatedProperty::LocalRotation).key(0, 90);  // a missing path is skipped
    // A quarter of the way through the loop: alpha is halfway from 1 to 0, hence 0.5, and y is 20
    // * 0.25 = 5.
    blink.apply(root, 1.25f);  // wraps to 0.25
    EXPECT_NEAR(image.color().a, 0.5f, 1e-5);
    EXPECT_NEAR(star.transform().localPosition().y, 5, 1e-4);
}

TEST_F(AnimatorTest, TriggersAndClipEndsSwitchStates) {
    AnimationClip idle(0);
    AnimationClip bounce(0.2f);
    bounce.track("", AnimatedProperty::UniformScale).key(0, 1).key(0.1f, 2).key(0.2f, 1);
    AnimationClip spin(1, true);
    // Spin has no scale track, which matters below: nothing writes the scale again once Bounce is
    // over.
    spin.track("", AnimatedProperty::LocalRotation).key(0, 0).key(1, 360);
    auto controller = std::make_shared<AnimatorController>();
    // Idle, added first, is the state the animator starts in. Go leads only out of Idle, while the
    // exit transition fires when Bounce's clip runs out.
    controller->addState("Idle", idle)
        .addState("Bounce", bounce)
        .addState("Spin", spin)
        .addTransition("Idle", "Bounce", "Go")
        .addExitTransition("Bounce", "Spin");

    engine::GameObject& o = engine.createObject("Thing");
    auto& animator = o.addComponent<Animator>(controller);
    EXPECT_TRUE(animator.isInState("Idle"));

    animator.setTrigger("Elsewhere");  // nothing waits for it: it stays set
    animator.setTrigger("Go");
    engine.step();  // its first frame: the trigger is taken and the clip moves on by one step
    EXPECT_TRUE(animator.isInState("Bounce"));
    EXPECT_FALSE(animator.isTriggerSet("Go"));  // used up
    EXPECT_TRUE(animator.isTriggerSet("Elsewhere"));
    // The scale climbs from 1 to 2 in 0.1 s, so 0.05 s gives 1.5.
    EXPECT_NEAR(scale(o), 1.5f, 1e-4);  // 0.05 s in
    // Six frames since the trigger make 0.3 s. Bounce takes 0.2 s of it, so Spin can be at most
    // 0.1 s in.
    engine.stepFrames(5);
    EXPECT_TRUE(animator.isInState("Spin"));  // the clip ended
    EXPECT_GT(animator.stateTime(), 0);
    EXPECT_LE(animator.stateTime(), 0.1f + 1e-4f);
    EXPECT_NEAR(scale(o), 1, 1e-4);  // the bounce's last pose stays

    animator.setTrigger("Go");  // no transition from Spin on it
    engine.stepFrames(30);
    EXPECT_TRUE(animator.isInState("Spin"));

    // play() jumps straight to a state without any transition. An unknown name is logged and
    // leaves the current state alone.
    animator.play("Idle");
    EXPECT_TRUE(animator.isInState("Idle"));
    animator.play("Nowhere");
    EXPECT_TRUE(animator.isInState("Idle"));
    EXPECT_TRUE(engine::Log::contains("no state \"Nowhere\""));

    o.setActive(false);  // enabling again starts over from the default state
    // Played while inactive, so enabling has something to undo. The restart drops the waiting
    // trigger as well as the state.
    animator.play("Spin");
    o.setActive(true);
    EXPECT_TRUE(animator.isInState("Idle"));
    EXPECT_FALSE(animator.isTriggerSet("Elsewhere"));
}

TEST_F(AnimatorTest, APopupGrowsOpenFromNothingAndShrinksOnClose) {
    engine::GameObject& popup = engine.createObject("PlayPopup(Clone)");
    auto& animator = popup.addComponent<Animator>(AnimatorPresets::popup());
    EXPECT_FLOAT_EQ(scale(popup), 0);  // the first pose shows at once
    EXPECT_TRUE(animator.isInState("Open"));

    engine.step();
    float last = scale(popup);
    float peak = 0;
    for (int frame = 0; frame < 6; ++frame) {  // 0.3 s
        engine.step();
        peak = std::max(peak, scale(popup));
        // Growth is required only in the first three frames of the loop, because the scale comes
        // back down to 1 after the overshoot.
        if (frame < 3) {
            EXPECT_GT(scale(popup), last) << frame;
        }
        last = scale(popup);
    }
    EXPECT_GT(peak, 1);  // the slight overshoot
    EXPECT_LT(peak, 1.15f);
    engine.stepFrames(20);
    EXPECT_FLOAT_EQ(scale(popup), 1);
    EXPECT_TRUE(animator.isInState("Open"));  // it stays open, so Close can tell

    animator.play("Close");
    // Four frames are 0.2 s, enough for Close to reach 0, and the state then holds.
    engine.stepFrames(4);
    EXPECT_FLOAT_EQ(scale(popup), 0);
    EXPECT_TRUE(animator.isInState("Close"));
}

TEST_F(AnimatorTest, GameTimeStandsStillAtTimeScaleZeroUnlessUnscaled) {
    engine::GameObject& a = engine.createObject("GameTime");
    auto& game = a.addComponent<Animator>(AnimatorPresets::popup());
    engine::GameObject& b = engine.createObject("RealTime");
    auto& real = b.addComponent<Animator>(AnimatorPresets::popup());
    real.setUpdateMode(Animator::UpdateMode::UnscaledTime);
    engine.time().setTimeScale(0);
    // Ten frames are 0.5 s of real time. The unscaled popup is fully open by then, while the other
    // still shows its first pose at scale 0.
    engine.stepFrames(10);
    EXPECT_FLOAT_EQ(game.stateTime(), 0);
    EXPECT_FLOAT_EQ(scale(a), 0);
    EXPECT_NEAR(real.stateTime(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(scale(b), 1);
}

TEST_F(AnimatorTest, ReadyMadeStarLightsUpWithAPunchAndStaysLit) {
    engine::GameObject& star = engine.createObject("Star");
    auto& starImage = star.addComponent<engine::Image>();
    auto& lit = star.addComponent<Animator>(AnimatorPresets::star());
    engine.step();

    lit.setTrigger("StarTrigger");
    // Setting the trigger changes nothing by itself; the next step takes it, so the star is still
    // dark here.
    EXPECT_LT(starImage.color().r, 0.5f);  // dark before
    engine.step();
    EXPECT_TRUE(lit.isInState("Lit"));
    // Four frames into Lit, 0.2 s, the punch is still large. Ten more bring it to 0.7 s, where the
    // scale is back at 1 and the colour stays white.
    engine.stepFrames(3);
    EXPECT_GT(scale(star), 1.2f);  // the punch
    engine.stepFrames(10);
    EXPECT_TRUE(lit.isInState("Lit"));  // a star stays lit
    EXPECT_EQ(starImage.color(), engine::Color::white());
    EXPECT_FLOAT_EQ(scale(star), 1);
}

TEST_F(AnimatorTest, TweenTasksEndExactlyOnTheirTarget) {
    engine::GameObject& o = engine.createObject("Fader");
    // Tasks are started on a component, so an empty one is enough to carry the tween.
    struct Host : engine::Component {};
    auto& host = o.addComponent<Host>();
    std::vector<float> seen;
    host.startTask(engine::tweenTask(engine.time(), 0.2f, Ease::Linear, [&](float t) { seen.push_back(t); }));
    engine.stepFrames(6);
    // 0.2 s at 0.05 s a frame is four calls after the first: 0, 0.25, 0.5, 0.75, 1. Six frames
    // were run, so a call after the end would show up as a sixth value.
    ASSERT_EQ(seen.size(), 5u);  // 0 at once, then one a frame for 0.2 s
    EXPECT_FLOAT_EQ(seen.front(), 0);
    EXPECT_NEAR(seen[2], 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(seen.back(), 1);

    engine::Tween fade{1, 0, 0.5f, Ease::Linear};
    EXPECT_FLOAT_EQ(fade.advance(0.25f), 0.5f);
    // 0.25 + 1 goes well past the 0.5 s length, and the value stops at the target 0 instead of
    // running below it.
    EXPECT_FLOAT_EQ(fade.advance(1), 0);
    EXPECT_TRUE(fade.done());
}
