// The language chosen in the settings: the screen is laid again in it at
// once, it is stored with the settings and kept at the next start, and "the
// system's" follows the system again.
#include <gtest/gtest.h>

#include <string>

#include "e2e/flows.h"
#include "e2e/game_run.h"

namespace e2e {
namespace {


std::string startCaption(const Json& found) { return found.value("text", ""); }

TEST(LanguageChoice, IsLaidAtOnceStoredAndFollowsTheSystemAgain) {
    GameFolder folder;
    RunOptions english;
    english.lang = "";
    english.systemLocale = "en_US.UTF-8";

    Script choose;
    choose.load(kHome);
    const size_t before = choose.find("StartButton/Text");
    choose.click("SettingsButton");
    choose.step(0.6);
    choose.click("LanguageJapanese");
    choose.step(0.2);
    const size_t after = choose.find("StartButton/Text");
    const size_t stored = choose.op("prefs");
    RunResult r = folder.run(choose, english);
    ASSERT_EQ(r.errors(), "") << r.log;
    EXPECT_EQ(startCaption(r[before]), "START");
    EXPECT_EQ(startCaption(r[after]), "スタート") << "the home screen is laid again in Japanese";
    EXPECT_EQ(r[stored]["SAVE_LANGUAGE"], 1);

    Script restart;
    restart.load(kHome);
    const size_t again = restart.find("StartButton/Text");
    restart.click("SettingsButton");
    restart.step(0.6);
    restart.click("LanguageSystem");
    restart.step(0.2);
    const size_t system = restart.find("StartButton/Text");
    RunResult second = folder.run(restart, english);
    ASSERT_EQ(second.errors(), "") << second.log;
    EXPECT_EQ(startCaption(second[again]), "スタート") << "the choice outlives the run";
    EXPECT_EQ(startCaption(second[system]), "START") << "the system's language is English";
}

}  // namespace
}  // namespace e2e
