// Presses that must not do anything: a locked level's button, and the
// second tap of a quick double tap on a scene-change button.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {

TEST(PressGuard, LockedLevelsTakeNoPress) {
    GameFolder folder;
    Script s;
    homeToLevelSelect(s);
    struct Press {
        int level;
        size_t click, popups;
    };
    std::vector<Press> presses;
    for (int level : {2, 3, 40}) {
        s.add({{"op", "showlevel"}, {"level", level}});
        const size_t click = s.click("Level" + std::to_string(level));
        s.step(0.6);
        presses.push_back({level, click, s.op("state")});
    }
    const size_t map = s.op("levels");
    s.add({{"op", "showlevel"}, {"level", 1}});
    s.click("Level1");
    s.step(0.6);
    const size_t open = s.op("state");

    RunResult r = folder.run(s);
    ASSERT_EQ(r.errors(), "");
    for (const Press& p : presses) {
        const std::string hit = r[p.click]["hit"].is_string() ? r[p.click]["hit"].get<std::string>() : "";
        EXPECT_TRUE(hit == "Level" + std::to_string(p.level) || hit == "LockObj") << "the tap reached the button: " << hit;
        EXPECT_EQ(r[p.popups]["popups"], Json::array()) << "level " << p.level;
        EXPECT_EQ(r[p.popups]["scene"], kLevelSelect);
        EXPECT_EQ(r[map]["levels"][p.level - 1]["state"], "locked");
    }
    EXPECT_EQ(r[open]["popups"], Json::array({"PlayPopup(Clone)"})) << "the open level still takes its press";
}

struct DoubleTap {
    const char* button;
    const char* target;
};

// Names the case in test listings.
void PrintTo(const DoubleTap& c, std::ostream* os) { *os << c.button; }

class PressGuardDoubleTap : public ::testing::TestWithParam<DoubleTap> {};

TEST_P(PressGuardDoubleTap, StartsOneFadeOnly) {
    GameFolder folder;
    Script s;
    s.load(kHome);
    s.click(GetParam().button);
    s.frames(10);  // a sixth of a second later
    const size_t second = s.click(GetParam().button);
    // The first fade (1 s) has ended here; one started by the second tap would still be running.
    s.frames(54);
    const size_t overlay = s.find("TransitionCanvas");
    const size_t arrived = s.op("state");
    s.step(1);
    const size_t later = s.op("state");

    RunResult r = folder.run(s);
    ASSERT_EQ(r.errors({overlay}), "");
    EXPECT_EQ(r[second]["hit"], "TransitionOverlay") << "the fade takes the second tap, not the leaving button";
    EXPECT_TRUE(r[overlay].contains("error")) << "no fade is left running: " << r[overlay].dump();
    EXPECT_EQ(r[arrived]["scene"], GetParam().target);
    EXPECT_EQ(r[later]["scene"], GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(SceneButtons, PressGuardDoubleTap,
                         ::testing::Values(DoubleTap{"StartButton", kLevelSelect},
                                           DoubleTap{"WordBookButton", kWordBook}),
                         [](const auto& instance) { return std::string(instance.param.button); });

}  // namespace
}  // namespace e2e
