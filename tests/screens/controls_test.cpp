// The animated button of the screens, driven by real pointer events at a fixed step.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "popups/animated_button.h"
#include "ui/ui_fixture.h"

using engine::Vec2;
using ui_test::UiTest;

namespace {

// Both the centre of each button's face and the point where the pointer presses, so the press
// lands on the 300 by 120 face.
constexpr Vec2 kInside{0, 0};

// ---- AnimatedButton ----

class AnimatedButtonTest : public UiTest {};

TEST_F(AnimatedButtonTest, AnimatedButtonPlaysPressedAndClicksATenthOfASecondLater) {
    struct Case {
        const char* name;
        bool interactable;
    } cases[] = {{"interactable", true}, {"not interactable", false}};
    // At 0.05 s a frame, the tenth of a second before the click is two frames.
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

        // The first step takes in the press; the next ends 0.05 s after it and the third 0.1 s
        // after it, where the click is due.
        press(kInside);
        engine.step();
        release(kInside);
        EXPECT_EQ(animator.isInState("Pressed"), c.interactable);
        engine.step();
        EXPECT_EQ(clicks, 0) << "0.05 s after the press";
        engine.step();
        EXPECT_EQ(clicks, c.interactable ? 1 : 0) << "0.1 s after the press";
        // Half a second more shows that one press gives one click.
        engine.stepFrames(10);
        EXPECT_EQ(clicks, c.interactable ? 1 : 0);
        // Removed before the next case, whose button stands in the same place.
        face.gameObject().destroy();
        engine.step();
    }
}

}  // namespace
