// The small controls of the screens: fader, tinted button, animated button
// and spin wheel, driven by real pointer events at a fixed step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/ui/canvas_group.h"
#include "popups/animated_button.h"
#include "popups/fader.h"
#include "screens/common/spin_wheel.h"
#include "popups/tinted_button.h"
#include "ui/ui_fixture.h"

using engine::Color;
using engine::Vec2;
using ui_test::UiTest;

namespace {

constexpr Vec2 kInside{0, 0};
constexpr Vec2 kOutside{0, 600};

void expectRgbOffset(Color actual, Color original, float offset, const char* what) {
    EXPECT_NEAR(actual.r, original.r + offset, 1e-5) << what;
    EXPECT_NEAR(actual.g, original.g + offset, 1e-5) << what;
    EXPECT_NEAR(actual.b, original.b + offset, 1e-5) << what;
    EXPECT_EQ(actual.a, original.a) << what << ": alpha is left alone";
}

// ---- Fader ----

class FaderTest : public UiTest {
protected:
    FaderTest() {
        engine::GameObject& panel = rect("Panel", {0, 0}, {600, 600}).gameObject();
        group = &panel.addComponent<engine::CanvasGroup>();
        fader = &panel.addComponent<Brisel::Fader>();
        engine.step();
    }
    engine::CanvasGroup* group = nullptr;
    Brisel::Fader* fader = nullptr;
};

TEST_F(FaderTest, FadesEndOnTheirAlphaAndTouchState) {
    struct Case {
        const char* name;
        float startAlpha;
        bool in;
        float duration;
        float halfwayAlpha;  // after half the duration
        float endAlpha;
    } cases[] = {
        {"in from hidden", 0, true, 0.5f, 0.5f, 1},
        {"in from half", 0.5f, true, 0.5f, 0.75f, 1},
        {"out from shown", 1, false, 0.5f, 0.5f, 0},
        {"in at once", 0, true, 0, 1, 1},
        {"out at once", 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group->setAlpha(c.startAlpha);
        group->setInteractable(!c.in);
        group->setBlocksRaycasts(!c.in);
        fader->duration = c.duration;
        c.in ? fader->FadeIn() : fader->FadeOut();
        engine.stepSeconds(c.duration / 2);
        EXPECT_NEAR(group->alpha(), c.halfwayAlpha, 0.05);
        engine.stepSeconds(c.duration / 2 + 0.1);
        EXPECT_FLOAT_EQ(group->alpha(), c.endAlpha);
        EXPECT_EQ(group->interactable(), c.in);
        EXPECT_EQ(group->blocksRaycasts(), c.in);
    }
}

TEST_F(FaderTest, AFadeInTakesOverFromAFadeOutStillRunning) {
    fader->FadeOut();
    engine.stepSeconds(0.2);
    fader->FadeIn();
    for (int i = 0; i < 40; ++i) {
        engine.step();
        // the fade out must not finish behind the fade in's back and shut the panel
        ASSERT_TRUE(group->interactable()) << "frame " << i;
        ASSERT_TRUE(group->blocksRaycasts()) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

// ---- TintedButton ----

class TintedButtonTest : public UiTest {
protected:
    static constexpr Color kFace{0.8f, 0.6f, 0.4f, 0.9f};

    TintedButtonTest() {
        panel = &rect("Panel", {0, 0}, {1000, 1000}).gameObject();
        face = &image("Button", kInside, {300, 120}, panel);
        face->setColor(kFace);
        icon = &image("Icon", {0, 0}, {60, 60}, &face->gameObject());
        button = &face->gameObject().addComponent<Brisel::TintedButton>();
        button->onClick().add([this] { ++clicks; });
        engine.step();
    }
    engine::GameObject* panel = nullptr;
    engine::Image* face = nullptr;
    engine::Image* icon = nullptr;
    Brisel::TintedButton* button = nullptr;
    int clicks = 0;
};

TEST_F(TintedButtonTest, ClicksOnlyWhenReleasedInsideAndAlwaysEndsUntinted) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
        int clicks;
    } cases[] = {
        {"tap", {kInside}, 1},
        {"dragged off", {kInside, kOutside}, 0},
        {"dragged off and back", {kInside, kOutside, kInside}, 1},
        {"pressed beside, released on it", {kOutside, kInside}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        press(c.path.front());
        engine.stepSeconds(0.3);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            move(c.path[i]);
            engine.stepSeconds(0.3);
        }
        release(c.path.back());
        engine.stepSeconds(0.4);
        EXPECT_EQ(clicks, c.clicks);
        expectRgbOffset(face->color(), kFace, 0, "face");
        expectRgbOffset(icon->color(), Color::white(), 0, "icon");
        move(kOutside);  // start the next case from outside
        engine.step();
    }
}

TEST_F(TintedButtonTest, DarkensAndBrightensByTheOffsetOverTwoTenthsOfASecond) {
    engine.setFrameSeconds(0.01);
    press(kInside);
    engine.step();
    expectRgbOffset(face->color(), kFace, -0.01f, "the first step comes with the press");
    struct Check {
        int frames;  // after the press frame
        float offset;
    } checks[] = {{9, -0.10f}, {10, -0.20f}, {30, -0.20f}};
    for (const Check& check : checks) {
        engine.stepFrames(check.frames);
        expectRgbOffset(face->color(), kFace, check.offset, "face");
        expectRgbOffset(icon->color(), Color::white(), check.offset, "icon");
    }

    release(kInside);
    engine.step();
    expectRgbOffset(face->color(), kFace, -0.19f, "brightening");
    engine.stepFrames(19);
    expectRgbOffset(face->color(), kFace, 0, "back after 0.2 s");
    engine.stepFrames(10);
    expectRgbOffset(face->color(), kFace, 0, "and stays");
    EXPECT_EQ(clicks, 1);
}

TEST_F(TintedButtonTest, AClickThatHidesItsPanelLeavesTheButtonUntinted) {
    button->onClick().add([this] { panel->setActive(false); });
    press(kInside);
    engine.stepSeconds(0.5);  // fully dark
    release(kInside);
    engine.step();
    ASSERT_FALSE(panel->activeInHierarchy());

    panel->setActive(true);
    engine.stepSeconds(0.5);
    expectRgbOffset(face->color(), kFace, 0, "face shown again");
    expectRgbOffset(icon->color(), Color::white(), 0, "icon shown again");
}

// ---- AnimatedButton ----

class AnimatedButtonTest : public UiTest {};

TEST_F(AnimatedButtonTest, AnimatedButtonPlaysPressedAndClicksATenthOfASecondLater) {
    struct Case {
        const char* name;
        bool interactable;
    } cases[] = {{"interactable", true}, {"not interactable", false}};
    engine.setFrameSeconds(0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& face = image(c.name, kInside, {300, 120});
        auto& animator = face.gameObject().addComponent<engine::Animator>(engine::AnimatorPresets::button());
        auto& button = face.gameObject().addComponent<Brisel::AnimatedButton>();
        button.interactable = c.interactable;
        int clicks = 0;
        button.onClick().add([&clicks] { ++clicks; });
        engine.step();

        press(kInside);
        engine.step();
        release(kInside);
        EXPECT_EQ(animator.isInState("Pressed"), c.interactable);
        engine.step();
        EXPECT_EQ(clicks, 0) << "0.05 s after the press";
        engine.step();
        EXPECT_EQ(clicks, c.interactable ? 1 : 0) << "0.1 s after the press";
        engine.stepFrames(10);
        EXPECT_EQ(clicks, c.interactable ? 1 : 0);
        face.gameObject().destroy();
        engine.step();
    }
}

// ---- SpinWheel ----

class SpinWheelTest : public UiTest {
protected:
    SpinWheelTest() {
        engine::GameObject& o = engine.createObject("Wheel");
        o.transform().setLocalRotation(30);
        wheel = &o.addComponent<Brisel::SpinWheel>();
        engine.step();
    }
    float rotation() const { return wheel->transform().localRotation(); }
    Brisel::SpinWheel* wheel = nullptr;
};

TEST_F(SpinWheelTest, EachSpinAddsExactly270DegreesAlongItsCurveAndIgnoresSpinsMidway) {
    wheel->curve = [](float t) { return t * t; };
    wheel->Spin();
    engine.stepSeconds(1.5);
    EXPECT_NEAR(rotation(), 30 + 0.25f * 270, 3) << "half way in time, a quarter of the turn";
    wheel->Spin();  // ignored: it neither restarts nor lengthens the spin
    engine.stepSeconds(1.6);
    EXPECT_FALSE(wheel->m_spinning);
    EXPECT_EQ(rotation(), 300);

    wheel->Spin();
    engine.stepSeconds(3.1);
    EXPECT_EQ(rotation(), 570);
}

TEST_F(SpinWheelTest, AWheelHiddenMidSpinLandsAndSpinsAgainWhenShown) {
    wheel->Spin();
    engine.stepSeconds(1);
    wheel->gameObject().setActive(false);
    EXPECT_FALSE(wheel->m_spinning);
    EXPECT_EQ(rotation(), 300);

    wheel->gameObject().setActive(true);
    wheel->Spin();
    EXPECT_TRUE(wheel->m_spinning);
    engine.stepSeconds(3.1);
    EXPECT_EQ(rotation(), 570);
}

}  // namespace
