// A replay that does worse than an earlier clear keeps the earlier best: the
// stars of the map and the stored best score never go down.
#include <gtest/gtest.h>

#include <string>

#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "engine/store/key_value_store.h"

namespace e2e {
namespace {

TEST(BestResult, AWorseReplayKeepsTheStoredStarsAndBestScore) {
    GameFolder folder;
    constexpr int kEarlierBest = 99999;  // more than level 1 can give
    fs::create_directories(folder.dataDir());
    {
        engine::KeyValueStore store(folder.dataDir() / "prefs.sqlite3");
        store.setInt("SAVE_OPEN_LEVEL", 2);
        store.setString("SAVE_STAR_LEVEL", "3" + std::string(49, '0'));
        store.setString("SAVE_LEVEL_MANAGE",
                        Json{{"LevelList",
                              {{{"level", 1},
                                {"BestScore", kEarlierBest},
                                {"b_level_clear", true},
                                {"b_level_letter", true},
                                {"b_level_score", true}}}}}
                            .dump());
        ASSERT_TRUE(store.flush());
    }

    Script s;
    s.loadLevel(1);
    clearShippedLevel1(s);  // CAT, DOG, SUN: no four-letter word, so fewer than 3 stars
    const size_t won = s.op("state");
    const size_t stored = s.op("prefs");
    RunOptions options;
    options.ads = false;
    RunResult r = folder.run(s, options);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    ASSERT_EQ(r[won]["popups"], Json::array({"WinPopup(Clone)"}));
    ASSERT_LT(r[won]["status"]["star"].get<int>(), 3) << "the replay must be worse for this test to mean anything";
    ASSERT_LT(r[won]["status"]["Score"].get<int>(), kEarlierBest);
    EXPECT_EQ(r[stored]["SAVE_STAR_LEVEL"].get<std::string>().substr(0, 1), "3") << "stars never go down";
    const Json levels = Json::parse(r[stored]["SAVE_LEVEL_MANAGE"].get<std::string>());
    EXPECT_EQ(levels["LevelList"][0]["BestScore"], kEarlierBest) << "the best score never goes down";
}

}  // namespace
}  // namespace e2e
