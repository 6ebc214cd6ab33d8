// Buttons, toggles and sliders.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

using engine::Color;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

namespace {

// Compares with a small tolerance, since a fade computes its colours in floating point. The text
// names the step that failed.
void expectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

}  // namespace

class ControlsTest : public UiTest {
protected:
    // The button is added to the object that carries the image, and finds that image as its target
    // graphic without being told.
    engine::Button& button(Vec2 at) {
        auto& img = image("Button", at, {300, 120});
        return img.gameObject().addComponent<engine::Button>();
    }
};

TEST_F(ControlsTest, AButtonFadesItsImageThroughItsColoursInRealTime) {
    engine::Button& b = button({0, 0});
    engine::ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.8f, 0, 0, 1};
    colors.selectedColor = {0.5f, 0.5f, 1, 1};
    colors.colorMultiplier = 1;
    colors.fadeDuration = 0.1f;  // six frames
    b.setColors(colors);
    auto* img = b.targetGraphic();
    ASSERT_NE(img, nullptr);
    engine.time().setTimeScale(0);  // an ad holds the game: the word button still answers

    press({0, 0});
    // This frame takes in the press, and the fade is counted from after it: three more frames are
    // half of the six, and another three finish it.
    engine.step();
    EXPECT_EQ(b.currentState(), engine::Selectable::State::Pressed);
    engine.stepFrames(3);  // half way
    // Half way from white to {0.8, 0, 0} is (1 + 0.8) / 2 = 0.9 for red and 0.5 for green and
    // blue.
    expectColor(img->tint(), {0.9f, 0.5f, 0.5f, 1}, "half way to pressed");
    engine.stepFrames(3);
    expectColor(img->tint(), colors.pressedColor, "pressed");
    // The fade works on the tint, which is kept apart from the colour set on the image.
    expectColor(img->color(), Color::white(), "the image's own colour is left alone");

    int clicks = 0;
    b.onClick().add([&] { ++clicks; });
    release({0, 0});
    // One frame for the release and six for the fade to the selected colour.
    engine.stepFrames(7);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.currentState(), engine::Selectable::State::Selected);  // the last control pressed
    expectColor(img->tint(), colors.selectedColor, "selected");

    // The word button's colours change with the verdict: a new set fades in too.
    colors.selectedColor = {1, 1, 0.6f, 1};
    // The button is still selected, so it fades from the old selected colour to the new one
    // without any change of state.
    b.setColors(colors);
    engine.stepFrames(6);
    expectColor(img->tint(), {1, 1, 0.6f, 1}, "new colour set");

    tap({0, 500});  // a press elsewhere ends the selection
    engine.stepFrames(6);
    expectColor(img->tint(), colors.normalColor, "normal");
}

TEST_F(ControlsTest, ADisabledButtonTakesThePressButNeverClicks) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, which is what lets them be stored as plain
        // function pointers.
        void (*disable)(engine::Button&);
    };
    const Case cases[] = {
        {"not interactable", [](engine::Button& b) { b.setInteractable(false); }},
        {"group not interactable",
         [](engine::Button& b) { b.gameObject().addComponent<engine::CanvasGroup>().setInteractable(false); }},
    };
    for (const auto& c : cases) {
        engine::Button& b = button({0, 0});
        int clicks = 0;
        b.onClick().add([&] { ++clicks; });
        c.disable(b);
        // Gives the fade to the disabled colour time to finish before the tint is compared.
        engine.stepFrames(10);
        EXPECT_EQ(b.currentState(), engine::Selectable::State::Disabled) << c.name;
        expectColor(b.targetGraphic()->tint(), b.colors().disabledColor, c.name);
        tap({0, 0});
        EXPECT_TRUE(events().consumedThisFrame()) << c.name;  // it still covers the board
        EXPECT_EQ(clicks, 0) << c.name;
        // Both cases put their button at the same place, so the old one has to be gone before the
        // next is made. The step lets the destruction take effect.
        b.gameObject().destroy();
        engine.step();
    }
}

TEST_F(ControlsTest, ClickHandlersCanBeRemovedAndAddedWhileFiring) {
    engine::Button& b = button({0, 0});
    std::vector<int> fired;
    // Declared ahead of the first handler, which holds it by reference: the id is only known once
    // the second handler has been added.
    int second = 0;
    b.onClick().add([&] {
        fired.push_back(1);
        b.onClick().remove(second);
        b.onClick().add([&] { fired.push_back(3); });
    });
    second = b.onClick().add([&] { fired.push_back(2); });
    b.press();
    // The second handler still fires although it was removed midway, and the third, added midway,
    // does not.
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));  // this firing sees the list it started with
    fired.clear();
    // Also drops the handler added during the firing, so the next press finds an empty list.
    b.onClick().removeAll();
    b.press();
    EXPECT_TRUE(fired.empty());
}

TEST_F(ControlsTest, AToggleGroupKeepsOneToggleOn) {
    engine::GameObject& box = rect("Mode", {0, 0}, {600, 200}).gameObject();
    auto& group = box.addComponent<engine::ToggleGroup>();
    std::vector<std::string> changes;
    // The callback outlives this call, so it keeps its own copy of the name pointer, while all
    // toggles write to the one list of changes. "+" stands for on and "-" for off.
    const auto makeToggle = [&](const char* name, Vec2 at) -> engine::Toggle& {
        auto& img = image(name, at, {200, 100}, &box);
        auto& t = img.gameObject().addComponent<engine::Toggle>();
        auto& check = image("Checkmark", {0, 0}, {50, 50}, &img.gameObject());
        t.setGraphic(&check);
        t.setGroup(&group);
        t.onValueChanged().add([&changes, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
        return t;
    };
    engine::Toggle& easy = makeToggle("Easy", {-150, 0});
    engine::Toggle& hard = makeToggle("Hard", {150, 0});
    engine.step();  // the group starts: with none on, the first comes on
    EXPECT_TRUE(easy.isOn());
    EXPECT_FALSE(hard.isOn());
    // Only the toggle that came on reports; Hard was off already and stays silent.
    EXPECT_EQ(changes, (std::vector<std::string>{"Easy+"}));

    struct Step {
        const char* name;
        Vec2 tapAt;
        bool easyOn, hardOn;
        std::vector<std::string> changes;
    };
    // The steps build on each other: each starts from the state the previous one left, so their
    // order matters.
    const Step steps[] = {
        {"switch to Hard", {150, 0}, false, true, {"Easy-", "Hard+"}},  // the others go off first
        {"the last one on stays on", {150, 0}, false, true, {}},
        {"back to Easy", {-150, 0}, true, false, {"Hard-", "Easy+"}},
    };
    for (const auto& s : steps) {
        // Emptied before each tap so that the list holds just what that tap caused.
        changes.clear();
        tap(s.tapAt);
        EXPECT_EQ(easy.isOn(), s.easyOn) << s.name;
        EXPECT_EQ(hard.isOn(), s.hardOn) << s.name;
        EXPECT_EQ(changes, s.changes) << s.name;
        EXPECT_EQ(group.activeToggles().size(), 1u) << s.name;
    }
    // Lets the checkmarks finish fading; the mark of a toggle that is off remains but has alpha 0.
    engine.stepFrames(10);
    EXPECT_FLOAT_EQ(easy.graphic()->tint().a, 1);
    EXPECT_FLOAT_EQ(hard.graphic()->tint().a, 0);

    group.setAllowSwitchOff(true);
    changes.clear();
    // The same kind of tap that had no effect above, on the one toggle that is on, now turns it
    // off.
    tap({-150, 0});
    EXPECT_FALSE(group.anyTogglesOn());
    EXPECT_EQ(group.firstActiveToggle(), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"Easy-"}));
    // The group sees the new state at once, without a frame in between, and the list of changes
    // stays as it was.
    hard.setIsOnWithoutNotify(true);
    EXPECT_EQ(group.firstActiveToggle(), &hard);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ControlsTest, SliderValuesClampRoundAndNotifyOnChange) {
    auto& track = image("Slider", {0, 0}, {1000, 40});
    auto& slider = track.gameObject().addComponent<engine::Slider>();
    auto& fill = rect("Fill", {0, 0}, {0, 0}, &track.gameObject());
    // The fill spans the whole track at first. The slider then moves its right anchor, so
    // anchorMax().x reads as the value's share of the range.
    fill.setAnchors({0, 0}, {1, 1});
    slider.setFillRect(&fill);
    std::vector<float> seen;
    slider.onValueChanged().add([&](float v) { seen.push_back(v); });

    slider.setRange(0, 10);
    slider.setWholeNumbers(true);
    struct Case {
        float set, expected;
    };
    // The halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Values outside 0 to 10
    // stop at the nearer end.
    const Case cases[] = {{3.4f, 3}, {3.6f, 4}, {2.5f, 2}, {3.5f, 4}, {-5, 0}, {12, 10}, {10, 10}};
    for (const auto& c : cases) {
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
    }
    // Seven values are set but only six are reported, since 12 was already held at 10 when 10 was
    // set.
    EXPECT_EQ(seen, (std::vector<float>{3, 4, 2, 4, 0, 10}));  // no call when the value stays
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 1);

    // Pressing along the track sets the value there; dragging follows at once.
    seen.clear();
    // The track reaches from -500 to 500, so -300 lies at 200 / 1000 of it, which is 2 in the
    // range 0 to 10.
    press({-300, 0});  // 20 % along
    engine.step();
    EXPECT_FLOAT_EQ(slider.value(), 2);
    // (100 + 500) / 1000 is 0.6. The pointer also moves up by 10, which has no effect on a
    // horizontal track.
    move({100, 10});  // 60 %
    engine.step();
    EXPECT_FLOAT_EQ(slider.value(), 6);
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.6f);
    release({100, 10});
    engine.step();
    EXPECT_EQ(seen, (std::vector<float>{2, 6}));

    slider.setWholeNumbers(false);
    // The value was 6, so narrowing the range pulls it down to the new maximum at once.
    slider.setRange(0, 1);  // the music switch: 0 or 1
    EXPECT_FLOAT_EQ(slider.value(), 1);
    slider.setNormalizedValue(0.25f);
    // With whole numbers switched off, 0.25 is kept instead of being rounded to 0.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
}
