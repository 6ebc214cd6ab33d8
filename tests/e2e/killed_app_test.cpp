// What the player changes outside a stage survives the app being killed a
// second later: the settings popup's switches and game mode, the word book's
// new-words mark and a word's unread mark.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "engine/store/key_value_store.h"

namespace e2e {
namespace {

TEST(KilledApp, KeepsTheSettingsAndMarksChangedASecondBefore) {
    // Three runs share this folder: one to look up an id, one that is killed, and one that reads
    // back what reached the disk.
    GameFolder folder;
    Script lookup;
    const size_t cat = lookup.add({{"op", "lookup"}, {"word", "cat"}});
    RunResult first = folder.run(lookup);
    ASSERT_EQ(first.errors(), "");
    ASSERT_FALSE(first[cat]["rows"].empty());
    const int id = first[cat]["rows"].back()["item_id"];
    {
        // The block closes the store before the game opens the same file, and the flush is
        // asserted so that a failed seed is not mistaken for a lost change.
        engine::KeyValueStore store(folder.dataDir() / "prefs.sqlite3");
        store.setString("CREATE_WORD", Json{{"WordList",
                                             {{{"item_id", id},
                                               {"word", "cat"},
                                               {"count", 1},
                                               {"savetime", "2001/02/03 04:05"},
                                               {"badge", true}}}}}
                                           .dump());
        // Both marks start set, so the cleared values found at the end can only come from the run
        // that is killed.
        store.setInt("SAVE_NEW_WORDBOOK", 1);
        ASSERT_TRUE(store.flush());
    }

    Script s;
    s.load(kHome);
    s.click("SettingsButton");
    s.step(0.6);
    s.click("Hard");
    s.click("MusicButton/Button");
    s.click("SoundButton/Button");
    s.click("CloseButton");
    s.step(0.6);
    changeScene(s, "WordBookButton");
    s.click("ItemWord");
    // Opening the word is the last change, and it gets 1.2 s before the kill.
    s.step(1.2);
    s.op("kill");
    RunResult killed = folder.run(s);
    ASSERT_EQ(killed.errors(), "");
    ASSERT_TRUE(WIFEXITED(killed.status)) << killed.log;
    // 137 is 128 + 9, the shell's number for a process ended by SIGKILL; an ordinary close would
    // not give it.
    ASSERT_EQ(WEXITSTATUS(killed.status), 137) << "killed, not closed";

    Script after;
    const size_t prefs = after.op("prefs");
    RunResult r = folder.run(after);
    ASSERT_EQ(r.errors(), "");
    const Json& stored = r[prefs];
    EXPECT_EQ(stored["SAVE_GAME_MODE"], 0) << "hard mode";
    EXPECT_EQ(stored["music_on"], 0);
    EXPECT_EQ(stored["sound_on"], 0);
    EXPECT_EQ(stored["SAVE_NEW_WORDBOOK"], 0) << "the book was shown";
    // CREATE_WORD is stored as a string holding JSON, so it needs a parse of its own.
    const Json book = Json::parse(stored["CREATE_WORD"].get<std::string>());
    EXPECT_FALSE(book["WordList"][0]["badge"]) << "the word was opened";
}

}  // namespace
}  // namespace e2e
