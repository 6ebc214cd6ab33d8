// The word book after a stage clear: the words made, newest first, with
// their unread marks; opening a row clears its mark in memory and in the
// store; the unread switch lists only the words not yet opened.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "engine/store/key_value_store.h"

namespace e2e {
namespace {

std::vector<std::string> wordsOf(const Json& rows) {
    std::vector<std::string> words;
    for (const Json& row : rows) words.push_back(row["word"]);
    return words;
}

// The stored entry of a word in the answer of {"op":"prefs"}.
std::optional<Json> storedWord(const Json& prefs, const std::string& word) {
    const Json book = Json::parse(prefs["CREATE_WORD"].get<std::string>());
    for (const Json& entry : book["WordList"])
        if (entry["word"] == word) return entry;
    return std::nullopt;
}

class WordBookFlow : public ::testing::Test {
protected:
    // A word from long ago, already opened, so the words of today's clear must come above it.
    void storeAnOldReadWord() {
        Script lookup;
        const size_t apple = lookup.add({{"op", "lookup"}, {"word", "apple"}});
        RunResult r = folder.run(lookup);
        ASSERT_EQ(r.errors(), "");
        ASSERT_FALSE(r[apple]["rows"].empty());
        const int id = r[apple]["rows"].back()["item_id"];
        engine::KeyValueStore store(folder.dataDir() / "prefs.sqlite3");
        store.setString("CREATE_WORD", Json{{"WordList",
                                             {{{"item_id", id},
                                               {"word", "apple"},
                                               {"count", 2},
                                               {"savetime", "2001/02/03 04:05"},
                                               {"badge", false}}}}}
                                           .dump());
        ASSERT_TRUE(store.flush());
    }

    GameFolder folder;
};

TEST_F(WordBookFlow, ListsNewWordsFirstAndOpeningOneClearsItsMarkForGood) {
    storeAnOldReadWord();
    Script s;
    s.loadLevel(1);
    clearShippedLevel1(s);
    changeScene(s, "BackButton");
    changeScene(s, "WordBookButton");
    const size_t shown = s.op("wordbook");
    const size_t open = s.click("ItemWord");
    s.step(0.6);
    const size_t opened = s.op("wordbook");
    const size_t memory = s.op("db");
    const size_t stored = s.op("prefs");
    s.click("CloseButton");
    s.step(0.6);
    const size_t unreadOn = s.click("UnreadToggle");
    const size_t unreadOnly = s.op("wordbook");
    s.click("UnreadToggle");
    const size_t allAgain = s.op("wordbook");

    RunResult r = folder.run(s);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(r.errors(), "");

    const Json& book = r[shown];
    ASSERT_EQ(book["scene"], kWordBook);
    EXPECT_EQ(book["WordCountText"], "4");
    EXPECT_FALSE(book["UnreadToggle"]);
    EXPECT_FALSE(book["NewWordBook"]) << "showing the book clears the map's new-words mark";
    const Json& rows = book["rows"];
    ASSERT_EQ(rows.size(), 4u);
    // The three words of one clear share their minute; among them the order is not defined.
    const std::vector<std::string> listed = wordsOf(rows);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.begin() + 3), (std::set<std::string>{"cat", "dog", "sun"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rows[i]["badge"]) << listed[i] << " is unread";
        const std::string date = rows[i]["date"];
        EXPECT_EQ(date.rfind("1 time · ", 0), 0u) << date;
    }
    EXPECT_EQ(rows[3]["word"], "apple") << "the oldest word comes last";
    EXPECT_EQ(rows[3]["date"], "2 times · Feb 3");
    EXPECT_FALSE(rows[3]["badge"]);

    // The tap on the top row opens that word.
    const std::string first = listed[0];
    EXPECT_EQ(r[open]["hit"], "ItemWord");
    const Json& after = r[opened];
    ASSERT_FALSE(after["popup"].is_null()) << "the translation popup is open";
    EXPECT_EQ(after["popup"]["EngText"], first);
    EXPECT_NE(after["popup"]["JapText"], "");
    EXPECT_FALSE(after["rows"][0]["badge"]);
    EXPECT_TRUE(after["rows"][1]["badge"]);
    EXPECT_TRUE(after["rows"][2]["badge"]);

    for (const Json& word : r[memory]["WordDataList"])
        EXPECT_EQ(word["badge"], word["word"] != first && word["word"] != "apple") << word.dump();
    for (const std::string& word : {listed[0], listed[1], listed[2], std::string("apple")}) {
        const std::optional<Json> entry = storedWord(r[stored], word);
        ASSERT_TRUE(entry) << word;
        EXPECT_EQ((*entry)["badge"], word != first && word != "apple") << word;
    }

    EXPECT_TRUE(r[unreadOnly]["UnreadToggle"]) << "hit " << r[unreadOn]["hit"];
    EXPECT_EQ(wordsOf(r[unreadOnly]["rows"]), (std::vector<std::string>{listed[1], listed[2]}));
    EXPECT_EQ(r[unreadOnly]["WordCountText"], "4") << "the count is of all words";
    EXPECT_EQ(wordsOf(r[allAgain]["rows"]), listed);

    // A restart reads the marks from the store.
    Script again;
    again.load(kHome);
    changeScene(again, "WordBookButton");
    const size_t reopened = again.op("wordbook");
    RunResult next = folder.run(again);
    ASSERT_EQ(next.errors(), "");
    EXPECT_EQ(wordsOf(next[reopened]["rows"]), listed);
    for (const Json& row : next[reopened]["rows"])
        EXPECT_EQ(row["badge"], row["word"] != first && row["word"] != "apple") << row.dump();
}

}  // namespace
}  // namespace e2e
