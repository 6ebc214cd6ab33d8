// The word button's and the letters' pulse, and a breaking letter.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/eigo_button_controller.h"
#include "effects/eigo_word_controller.h"
#include "effects_fixture.h"
#include "engine/render/world_text.h"

namespace {

using effects_test::EffectsTest;

// Starts inside out, so the first value added becomes both bounds: add(1.0) leaves low and high at
// 1.0.
struct Range {
    float low = 1e9f, high = -1e9f;
    void add(float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// Members are built in the order written, after the base's engine: each object comes before the
// component added to it.
class PulseTest : public EffectsTest {
protected:
    engine::GameObject& button = e.createObject("EigoButton");
    EigoButtonController& pulse = button.addComponent<EigoButtonController>();
    engine::GameObject& letter = e.createObject("Letter");
    engine::WorldText& text = letter.addComponent<engine::WorldText>("A");
    EigoWordController* word = nullptr;

    void SetUp() override {
        // The size must be set before the controller is added, because the controller takes its
        // fontsize from the letter when it is created.
        text.setFontSize(80);
        word = &letter.addComponent<EigoWordController>();
    }
    // Scales seen over one whole period and a bit, in both axes of the plane.
    Range sweep(engine::GameObject& o) {
        // A period of pi / 5 is about 0.63 s or 38 frames, so 50 frames meet both the low and the
        // high point wherever the sweep begins.
        Range r;
        for (int i = 0; i < 50; ++i) {
            e.step();
            const auto s = o.transform().localScale();
            EXPECT_EQ(s.x, s.y);
            r.add(s.x);
        }
        return r;
    }
};

// With the flag off both bounds are the resting scale, so the same sweep also proves that nothing
// moves.
TEST_F(PulseTest, PulseSwingsBetweenItsBoundsOnlyWhileOn) {
    struct Case {
        bool on;
        float low, high;
    };
    const Case buttonCases[] = {{false, 1.0f, 1.0f}, {true, 1.0f, 1.015f}};
    for (const auto& c : buttonCases) {
        pulse.scaling = c.on;
        Range r = sweep(button);
        // 60 samples a second see |sin| no closer to 0 than 0.05
        EXPECT_NEAR(r.low, c.low, 8e-4f) << "button on=" << c.on;
        // A frame advances the sine by 5 / 60 = 0.083, so the nearest sample lies within 0.042 of
        // a turning point. At the low end that is at most 0.015 * 0.042 = 0.0006 above rest,
        // inside the tolerance.
        EXPECT_NEAR(r.high, c.high, 8e-4f) << "button on=" << c.on;
    }
    // The letter rests at a scale of 0.1 and swings by 0.005, a third of the button's swing, hence
    // the tighter tolerance below.
    const Case letterCases[] = {{false, 0.1f, 0.1f}, {true, 0.1f, 0.105f}};
    for (const auto& c : letterCases) {
        word->scalingFlg = c.on;
        Range r = sweep(letter);
        EXPECT_NEAR(r.low, c.low, 3e-4f) << "letter on=" << c.on;
        EXPECT_NEAR(r.high, c.high, 3e-4f) << "letter on=" << c.on;
    }
}

// Asks pulseScale for given times directly, so the check does not depend on where the frames fall.
TEST_F(PulseTest, PeriodIsAFifthOfPiInGameTime) {
    pulse.scaling = true;
    const double period = std::numbers::pi / 5;
    for (double t : {0.1, 0.25, 0.4})
        EXPECT_NEAR(pulse.pulseScale(t), pulse.pulseScale(t + period), 1e-6) << t;
    EXPECT_NEAR(pulse.pulseScale(period / 2), 1.015f, 1e-6);  // the peak, half-way
}

TEST_F(PulseTest, ClearingTheFlagReturnsToRestAtTheNextFrame) {
    pulse.scaling = word->scalingFlg = true;
    e.stepFrames(10);
    // Ten frames are 0.17 s, about a quarter of the period, so the button is well off its rest
    // when the flag is cleared.
    ASSERT_GT(button.transform().localScale().x, 1.0f);
    pulse.scaling = word->scalingFlg = false;
    e.step();
    // Exact, after a single frame: the scale snaps back and does not ease out.
    EXPECT_EQ(button.transform().localScale().x, 1.0f);
    EXPECT_EQ(letter.transform().localScale().x, 0.1f);
}

TEST_F(PulseTest, FrozenTimeFreezesThePulse) {
    pulse.scaling = true;
    e.stepFrames(7);
    e.time().setTimeScale(0);
    // One frame passes after the freeze before the scale is read, so the held value already
    // belongs to frozen time.
    e.step();
    const float held = button.transform().localScale().x;
    e.stepFrames(20);
    EXPECT_EQ(button.transform().localScale().x, held);
}

// Growth counts frames while the fade follows game time: 30 frames take the size from 80 to 110
// and, at 60 a second, the opacity from 1 to 0.5.
TEST_F(PulseTest, BreakingLetterGrowsOneSizePerFrameAndFadesInYellowOverASecond) {
    EXPECT_EQ(word->fontsize, 80);  // taken from the letter on creation
    word->breakFlg = true;
    e.stepFrames(30);
    EXPECT_EQ(word->fontsize, 110);
    EXPECT_EQ(text.fontSize(), 110);
    const engine::Color c = text.color();
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 1);
    EXPECT_EQ(c.b, 0);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);

    // Per frame, not per second: it still grows while time stands, but fades no further.
    e.time().setTimeScale(0);
    // This frame still grows the letter to 111, and the ten after it to 121. The opacity is read
    // in between, once time stands.
    e.step();
    const float alpha = text.color().a;
    e.stepFrames(10);
    EXPECT_EQ(text.fontSize(), 121);
    EXPECT_EQ(text.color().a, alpha);
}

}  // namespace
