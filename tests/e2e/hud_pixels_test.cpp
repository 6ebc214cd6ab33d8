// The status bar as the player reads it, checked by its pixels in the real
// binary's screenshots: only the stage's own animal wells, centred; unearned
// stars as pale outlines and earned ones gold; met goals in dark green.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/fixture_levels.h"
#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "e2e/picture.h"

namespace e2e {
namespace {

constexpr Rgb kBarCream{255, 248, 234};  // the bar's inner panel
constexpr Rgb kWellWhite{255, 255, 255};
constexpr Rgb kOutlineFill{255, 253, 246};  // an unearned star's inside
constexpr Rgb kGold{255, 210, 63};
constexpr Rgb kMetGreen{31, 122, 52};

// Screen rectangles of the 540 x 960 picture.
constexpr PixelRect kStarCentre[3] = {{394, 52, 4, 4}, {440, 52, 4, 4}, {486, 52, 4, 4}};
constexpr PixelRect kLetterDigits{78, 135, 50, 24};
constexpr PixelRect kScoreDigits{190, 36, 75, 36};

// A bird and a cat over CAT: CAT meets the letter goal (3) and the score goal (200).
FixtureLevel twoKindsLevel2() { return {"2,2,1,1,0,5,3,200,0,999", "*,+,#,+,\nC,A,T,+,\nD,O,G,+,"}; }

struct HudCase {
    const char* name;
    std::function<void(Script&)> script;
    std::vector<PixelRect> wells;     // white well bodies that must be there
    std::vector<PixelRect> emptyBar;  // where a well of another kind would stand: bare panel
    int litStars;
    bool goalsMet;
};

void PrintTo(const HudCase& c, std::ostream* os) { *os << c.name; }

class HudPixels : public ::testing::TestWithParam<HudCase> {};

TEST_P(HudPixels, ShowsTheStagesOwnGoalsAndTheirState) {
    const HudCase& hud = GetParam();
    GameFolder folder;
    RunOptions options;
    options.ads = false;
    options.resources = writeFixtureLevels(folder, {{2, twoKindsLevel2()}});
    Script script;
    hud.script(script);
    for (const char* lang : {"ja", "en"}) {
        options.lang = lang;
        options.screenshot = folder.root() / (std::string(hud.name) + "_" + lang + ".png");
        std::filesystem::remove_all(folder.dataDir());
        RunResult r = folder.run(script, options);
        ASSERT_EQ(r.status, 0) << lang << "\n" << r.log;
        ASSERT_EQ(r.errors(), "") << lang;

        const Picture p(*options.screenshot);
        ASSERT_TRUE(p.ok());
        for (const PixelRect& well : hud.wells)
            EXPECT_GT(p.share(well, kWellWhite, 6), 0.9) << lang << ": a well at x " << well.x;
        for (const PixelRect& bare : hud.emptyBar)
            EXPECT_GT(p.share(bare, kBarCream, 6), 0.97) << lang << ": no well at x " << bare.x;
        for (int i = 0; i < 3; ++i) {
            const bool lit = i < hud.litStars;
            EXPECT_GT(p.share(kStarCentre[i], lit ? kGold : kOutlineFill, lit ? 40 : 6), 0.9)
                << lang << ": star " << i + 1 << (lit ? " lit" : " an outline");
        }
        for (const PixelRect& digits : {kLetterDigits, kScoreDigits}) {
            const double green = p.share(digits, kMetGreen, 40);
            if (hud.goalsMet)
                EXPECT_GT(green, 0.05) << lang << ": a met goal at x " << digits.x << " is green";
            else
                EXPECT_EQ(green, 0.0) << lang << ": an open goal at x " << digits.x << " is not green";
        }
    }
}

void startOfLevel1(Script& s) {
    s.loadLevel(1);
    leaveStartWindow(s, true);
}

void catOnLevel2(Script& s) {
    s.loadLevel(2);
    leaveStartWindow(s, false);
    spellRow(s, 1);
    s.step(1.5);
}

// Wells: one centred well spans x 267-387, two span 203-323 and 332-452 (y 92-159); the
// white strips checked lie above the counters, right of the animal's round well.
INSTANTIATE_TEST_SUITE_P(
    Hud, HudPixels,
    ::testing::Values(
        HudCase{
            "OneKindAtStart", startOfLevel1, {{345, 95, 30, 5}}, {{150, 100, 40, 50}, {420, 100, 80, 50}}, 0, false},
        HudCase{"TwoKindsGoalsMet", catOnLevel2, {{285, 95, 25, 5}, {415, 95, 25, 5}}, {{140, 100, 50, 50}}, 2, true}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace e2e
