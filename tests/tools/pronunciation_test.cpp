// The pronunciations the build adds to the dictionary, in a table of its own
// beside items: IPA for the words a player makes, the shipped boards' words
// among them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/child_process.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDictionary = fs::path(PELLUME_TEST_BINARY_DIR) / "resources/ejdict.sqlite3";
const fs::path kBoardWords = fs::path(PELLUME_SOURCE_RESOURCES).parent_path() / "tools/dictionary/glossary/board-words.tsv";

class BuiltPronunciations : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::ChildProcess::find("espeak-ng")) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup installs it)";
        ASSERT_EQ(sqlite3_open_v2(kDictionary.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << kDictionary;
    }
    void TearDown() override {
        if (db_) sqlite3_close(db_);
    }
    // The IPA of a word as items spells it; "" when it has none, "-" when items lacks the word.
    std::string ipaOf(const std::string& word) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT p.ipa FROM items i LEFT JOIN pronunciations p ON p.word = i.word WHERE i.word = ? "
                           "ORDER BY p.ipa IS NULL LIMIT 1",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, word.c_str(), -1, SQLITE_TRANSIENT);
        std::string out = "-";
        if (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* ipa = sqlite3_column_text(st, 0);
            out = ipa ? reinterpret_cast<const char*>(ipa) : "";
        }
        sqlite3_finalize(st);
        return out;
    }
    sqlite3* db_ = nullptr;
};

TEST_F(BuiltPronunciations, CommonAndBoardWordsHaveIpa) {
    for (auto [word, ipa] : {std::pair{"cat", "kˈæt"}, {"dog", "dˈɑːɡ"}, {"water", "wˈɔːɾɚ"}})
        EXPECT_EQ(ipaOf(word), ipa) << word;
    std::ifstream in(kBoardWords);
    ASSERT_TRUE(in) << kBoardWords;
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string word = line.substr(0, line.find('\t'));
        const std::string ipa = ipaOf(word);
        if (ipa == "-") continue;  // a form the dictionary gives through its base
        EXPECT_NE(ipa, "") << word << " has no pronunciation";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
