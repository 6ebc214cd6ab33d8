// Checks on the dictionary the build made, read the way the game reads it:
// one read-only connection, bound parameters.
#include "ejdict/coverage_report.h"
#include "ejdict/refused_glosses.h"
#include "ejdict/source_file.h"
#include "ejdict/text_tools.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kDictionary = std::filesystem::path(PELLUME_TEST_BINARY_DIR) / "resources/ejdict.sqlite3";
// Word lists installed on the machine, outside the source tree; the coverage and refused-gloss
// tests read them.
const std::filesystem::path kScowl = "/usr/share/dict/scowl";

// The glosses of a meaning, labels taken off: "〈名〉猫/〈動〉吐く" -> 猫, 吐く.
std::vector<std::string> glossesOf(const std::string& mean) {
    std::vector<std::string> glosses;
    for (auto part : ejdict::TextTools::split(mean, '/')) {
        if (ejdict::TextTools::startsWith(part, "〈")) {
            // Offsets here are bytes: 〉 takes three in UTF-8, so its full size is added to step
            // past it. A part with no closing mark keeps its text whole.
            size_t close = part.find("〉");
            if (close != std::string_view::npos) part.remove_prefix(close + std::string_view("〉").size());
        }
        for (auto gloss : ejdict::TextTools::split(part, "、")) glosses.emplace_back(gloss);
    }
    return glosses;
}

class BuiltDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so a missing dictionary gives one clear
        // message. TearDown() still runs, and sqlite3_close() accepts the null db_.
        ASSERT_TRUE(std::filesystem::exists(kDictionary)) << kDictionary << " was not built (target ejdict)";
        ASSERT_EQ(sqlite3_open_v2(kDictionary.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db_); }

    // One column of every row of sql with value bound to its parameter.
    std::vector<std::string> column(const char* sql, const std::string& value = {}, int index = 0) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        // Queries without a parameter leave value at its default and skip the bind.
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
        if (sqlite3_bind_parameter_count(stmt) > 0)
            sqlite3_bind_text(stmt, 1, value.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> out;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // A NULL column comes back as a null pointer, which must not reach std::string. The
            // marker also keeps one entry per row, so columns read by separate queries stay
            // aligned.
            const unsigned char* text = sqlite3_column_text(stmt, index);
            out.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        sqlite3_finalize(stmt);
        return out;
    }

    std::string meanOf(const std::string& word) {
        auto means = column("SELECT mean FROM items WHERE word = ?", word);
        // An unknown word gives an empty string, which the tests below take to mean "not in the
        // dictionary". Where several rows share a spelling, the last one returned counts.
        return means.empty() ? std::string() : means.back();
    }

    // The detail lines of the plan SQLite picks for sql with value bound.
    std::string plan(const std::string& sql, const std::string& value) {
        std::string details;
        // EXPLAIN QUERY PLAN returns four columns, and the readable detail is the last, index 3.
        // The value is bound because the plan for a LIKE can depend on it.
        for (const auto& line : column(("EXPLAIN QUERY PLAN " + sql).c_str(), value, 3)) details += line;
        return details;
    }

    sqlite3* db_ = nullptr;
};

}  // namespace

TEST_F(BuiltDictionary, HoldsWordsInflectedFormsAndNamesAsTheGameLooksThemUp) {
    EXPECT_NE(meanOf("cat").find("〈名〉"), std::string::npos) << meanOf("cat");
    // rfind() with position 0 can match only at the very start, so comparing with 0 is a
    // starts-with test that does not search the rest of the text.
    EXPECT_EQ(meanOf("cats").rfind("catの複数形", 0), 0u) << meanOf("cats");
    EXPECT_EQ(meanOf("went").rfind("goの過去形", 0), 0u) << meanOf("went");
    EXPECT_EQ(meanOf("gone").rfind("goの過去分詞", 0), 0u) << meanOf("gone");
    EXPECT_NE(meanOf("bigger").find("bigの比較級"), std::string::npos) << meanOf("bigger");
    EXPECT_FALSE(meanOf("London").empty());
    EXPECT_TRUE(meanOf("london").empty());  // proper nouns keep their capital
    EXPECT_FALSE(meanOf("NASA").empty());
    // Doubling the n and adding -ed would make this form from "run"; no such invented past may get
    // in.
    EXPECT_TRUE(meanOf("runned").empty());
}

TEST_F(BuiltDictionary, InflectedFormsShowTheMeaningOfTheirBase) {
    struct Case {
        const char* word;
        std::vector<std::string> parts;  // in this order, each somewhere in the meaning
    };
    const Case cases[] = {
        {"cats", {"catの複数形/〈名〉", "猫"}},
        {"went", {"goの過去形/〈動〉", "行く"}},
        {"leaves", {"leaveの3人称単数現在/〈動〉", "leafの複数形/〈名〉", "葉"}},
        {"teeth", {"toothの複数形/〈名〉", "歯"}},
        {"salesmen", {"salesmanの複数形/〈名〉"}},
        {"children", {"childの複数形/〈名〉"}},
    };
    for (const auto& c : cases) {
        std::string mean = meanOf(c.word);
        size_t at = 0;
        for (const auto& part : c.parts) {
            // Each search starts where the previous part was found, which enforces the order. For
            // "leaves", the note on "leaf" must come after the one on "leave", and 葉 after both.
            at = mean.find(part, at);
            EXPECT_NE(at, std::string::npos) << c.word << ": " << part << " in " << mean;
            // A search starting from npos finds nothing, so going on would only repeat the failure
            // for the remaining parts.
            if (at == std::string::npos) break;
        }
        // Cuts the first part at の to get the base word, "cat" from "catの複数形/〈名〉", and requires
        // the meaning to begin with it. The loop above would accept the note further in.
        EXPECT_EQ(mean.rfind(c.parts.front().substr(0, c.parts.front().find("の")), 0), 0u)
            << c.word << ": the note comes first in " << mean;
    }
}

TEST_F(BuiltDictionary, BritishAndAmericanSpellingsShowOneMeaning) {
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it convert to that type.
    for (auto [british, american] : {std::pair{"colour", "color"},
                                     {"organise", "organize"},
                                     {"analyse", "analyze"},
                                     {"centre", "center"},
                                     {"defence", "defense"}}) {
        // Checked before the comparison, since two spellings that are both absent would give equal
        // empty strings and pass.
        EXPECT_FALSE(meanOf(american).empty()) << american;
        EXPECT_EQ(meanOf(british), meanOf(american)) << british;
    }
}

TEST_F(BuiltDictionary, EveryRowHasAMeaningAndAUsableId) {
    // column() returns text, so counts are compared as strings such as "0".
    EXPECT_EQ(column("SELECT count(*) FROM items WHERE mean IS NULL OR mean = '' OR word IS NULL OR word = ''"),
              std::vector<std::string>{"0"});
    // count(DISTINCT) skips NULLs, so a missing id shows up as a difference just as a repeated one
    // does.
    EXPECT_EQ(column("SELECT count(*) - count(DISTINCT item_id) FROM items"), std::vector<std::string>{"0"});
    // Ids must be positive and fit a signed 32-bit int: 2147483647 passes, 2147483648 does not. On
    // an empty table the expression is NULL, read as "<null>", so that fails too.
    EXPECT_EQ(column("SELECT max(item_id) < 2147483648 AND min(item_id) > 0 FROM items"), std::vector<std::string>{"1"});
    // length() counts characters of text, not bytes, so 200 kana or kanji pass although they take
    // 600 bytes in UTF-8.
    EXPECT_EQ(column("SELECT count(*) FROM items WHERE length(mean) > 200"), std::vector<std::string>{"0"});
}

TEST_F(BuiltDictionary, ExactAndPrefixLookupsUseAnIndex) {
    // The match is on the literal plan text. SQLite words a rowid lookup as "USING INTEGER PRIMARY
    // KEY" and a covering one as "USING COVERING INDEX", and neither would satisfy these checks.
    auto exact = plan("SELECT item_id, word, mean FROM items WHERE word = ?", "cat");
    EXPECT_NE(exact.find("USING INDEX"), std::string::npos) << exact;
    // SQLite can turn LIKE into an index range only if the pattern has a fixed start, here "ca",
    // and, as LIKE ignores ASCII case by default, only with an index that collates NOCASE.
    auto prefix = plan("SELECT word, mean FROM items WHERE word LIKE ?", "ca%");
    EXPECT_NE(prefix.find("USING INDEX"), std::string::npos) << prefix;
    auto byId = plan("SELECT item_id, word, mean FROM items WHERE item_id = ?", "5");
    EXPECT_NE(byId.find("USING INDEX"), std::string::npos) << byId;

    // the prefix lookup ignores ASCII case, the exact one does not
    EXPECT_FALSE(column("SELECT word FROM items WHERE word LIKE ?", "LONDO%").empty());
    // "cat" itself is in the dictionary, as the first test shows, so an empty result here can come
    // only from the difference in case.
    EXPECT_TRUE(column("SELECT word FROM items WHERE word = ?", "cAT").empty());
}

TEST_F(BuiltDictionary, CoversTheCommonEnglishWords) {
    using ejdict::CoverageReport;
    auto read = [](std::initializer_list<const char*> names) {
        std::vector<std::string> texts;
        for (const char* name : names) texts.push_back(ejdict::SourceFile::readText(kScowl / name));
        return texts;
    };
    // meanOf() compares case, so a word counts as present only under the exact spelling it is
    // asked for.
    auto present = [&](const std::string& w) { return !meanOf(w).empty(); };
    auto size10 = CoverageReport::measure("size-10", CoverageReport::lowerCaseWords(
                                                         read({"english-words.10", "american-words.10"})), present);
    auto size20 = CoverageReport::measure("size-20", CoverageReport::lowerCaseWords(
                                                         read({"english-words.20", "american-words.20"})), present);
    auto size35 = CoverageReport::measure("size-35", CoverageReport::lowerCaseWords(
                                                         read({"english-words.35", "american-words.35"})), present);
    // Each size is measured and judged by itself, so gaps among the commonest words cannot be
    // hidden by a larger list. The bar is lower for size 35, which holds rarer words.
    EXPECT_GE(size10.ratio(), 0.99) << size10.summary();
    EXPECT_GE(size20.ratio(), 0.99) << size20.summary();
    EXPECT_GE(size35.ratio(), 0.95) << size35.summary();
}

TEST_F(BuiltDictionary, CommonWordsLeadWithTheirEverydayTranslation) {
    struct Case {
        const char* word;
        std::vector<std::string> first;  // any of these
    };
    const Case cases[] = {
        {"cat", {"猫"}},          {"dog", {"犬"}},          {"water", {"水"}},       {"book", {"本"}},
        {"go", {"行く"}},         {"of", {"の", "…の"}},           {"eat", {"食べる"}},     {"house", {"家"}},
        {"run", {"走る"}},        {"happy", {"幸せな", "うれしい"}}, {"school", {"学校"}}, {"friend", {"友達", "友だち"}},
        {"mother", {"母", "お母さん"}}, {"father", {"父", "お父さん"}}, {"eye", {"目"}}, {"hand", {"手"}},
        {"head", {"頭"}},         {"red", {"赤い", "赤"}},  {"tree", {"木"}},        {"car", {"車"}},
        {"fish", {"魚"}},         {"bird", {"鳥"}},         {"read", {"読む"}},      {"write", {"書く"}},
        {"see", {"見る"}},        {"know", {"知る", "知っている"}},       {"think", {"考える", "思う"}}, {"love", {"愛"}},
        {"day", {"日"}},          {"big", {"大きい"}},      {"small", {"小さい"}},   {"bad", {"悪い"}},
        {"come", {"来る"}},       {"have", {"持つ", "持っている"}},       {"do", {"する"}},        {"rice", {"米", "ご飯"}},
        {"milk", {"牛乳", "ミルク"}}, {"bread", {"パン"}},  {"piano", {"ピアノ"}},   {"yes", {"はい"}},
        {"no", {"いいえ"}},
    };
    for (const auto& c : cases) {
        std::string mean = meanOf(c.word);
        auto glosses = glossesOf(mean);
        // Has to stop the test: front() below is undefined on an empty vector.
        ASSERT_FALSE(glosses.empty()) << c.word;
        // Only the leading gloss is judged, and any listed form will do: "of" may open with の or
        // …の. What follows it is free.
        EXPECT_NE(std::find(c.first.begin(), c.first.end(), glosses.front()), c.first.end()) << c.word << ": " << mean;
    }
}

TEST_F(BuiltDictionary, NamesThatAreAlsoLowerCaseWordsLeadWithTheCommonSense) {
    const std::pair<const char*, const char*> cases[] = {
        {"august", "〈名〉8月"}, {"may", "〈助動〉"},   {"march", "〈名〉3月"},   {"japan", "〈名〉日本"},
        {"china", "〈名〉中国"}, {"turkey", "〈名〉トルコ"}, {"polish", "〈形〉ポーランドの"}, {"french", "〈形〉フランスの"},
        {"monday", "〈名〉月曜日"},
    };
    for (const auto& [word, start] : cases) EXPECT_EQ(meanOf(word).rfind(start, 0), 0u) << word << ": " << meanOf(word);
    // The sense that does not lead must still be there: "may" opens as an auxiliary verb yet keeps
    // the month, and "turkey" opens with the country yet keeps the bird.
    EXPECT_NE(meanOf("may").find("5月"), std::string::npos);
    EXPECT_NE(meanOf("turkey").find("七面鳥"), std::string::npos);
}

TEST_F(BuiltDictionary, EveryWordOnTheShippedBoardsHasAMeaning) {
    // Gathers the missing words of all boards, so one failure names the whole set instead of
    // stopping at the first.
    std::string missing;
    size_t words = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PELLUME_SOURCE_RESOURCES) / "CSV")) {
        if (file.path().filename().string().rfind("stage", 0) != 0) continue;
        // a board row spells its words left to right, one block a cell, between cells of other marks
        const std::string board = ejdict::SourceFile::readText(file.path());
        for (auto line : ejdict::TextTools::splitLines(board)) {
            std::string word;
            // Ends the word being spelled. Lone letters are not looked up, as one letter is never
            // a word, but they are cleared too, or they would join the next word.
            auto flush = [&] {
                if (word.size() >= 2) {
                    ++words;
                    if (meanOf(word).empty()) missing += " " + word;
                }
                word.clear();
            };
            // Letter cells add to the word and any other cell, an empty one included, ends it:
            // C,A,T,,D,O,G gives "cat" and "dog".
            for (auto cell : ejdict::TextTools::split(line, ',')) {
                cell = ejdict::TextTools::trim(cell);
                bool letters = !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                });
                if (!letters) flush();
                else word += ejdict::TextTools::toLowerAscii(cell);
            }
            // The row's end closes a word as well; word is local to the row, so one reaching the
            // last cell would go unchecked without this call.
            flush();
        }
    }
    // Without boards or words, missing would be empty and the test would pass having checked
    // nothing.
    EXPECT_GT(words, 0u);
    EXPECT_EQ(missing, "");
}

TEST_F(BuiltDictionary, NoMeaningShowsARefusedGloss) {
    auto refused = ejdict::RefusedGlosses::parse(ejdict::SourceFile::readText(EJDICT_REFUSED_GLOSSES));
    // An empty list refuses nothing, so the checks below would pass whatever the dictionary held.
    ASSERT_FALSE(refused.empty());
    // Gives one line for the first refused gloss of a meaning, or an empty string, so results can
    // simply be appended and compared with "".
    auto offending = [&](const std::string& word, const std::string& mean) {
        for (const auto& gloss : glossesOf(mean))
            if (refused.refuses(gloss)) return word + ": " + gloss + "\n";
        return std::string();
    };
    // the thousand commonest words, and every other row as well
    std::string found;
    // Goes through meanOf(), so these words are judged by the meaning a lookup gives.
    for (const auto& word : ejdict::CoverageReport::lowerCaseWords(
             {ejdict::SourceFile::readText(kScowl / "english-words.10"),
              ejdict::SourceFile::readText(kScowl / "american-words.10")}))
        found += offending(word, meanOf(word));
    EXPECT_EQ(found, "");

    // Two queries are paired by position. Sorting both by item_id, which the id test requires to
    // be unique, makes entry i of each come from the same row.
    auto words = column("SELECT word FROM items ORDER BY item_id");
    auto means = column("SELECT mean FROM items ORDER BY item_id");
    ASSERT_EQ(words.size(), means.size());
    found.clear();
    for (size_t i = 0; i < words.size(); ++i) found += offending(words[i], means[i]);
    EXPECT_EQ(found, "");
}

TEST_F(BuiltDictionary, ShipsItsLicenseBesideIt) {
    // The suffix is added to the whole file name, giving ejdict.sqlite3.LICENSE.txt; the
    // database's own extension stays.
    auto license = ejdict::SourceFile::readText(kDictionary.string() + ".LICENSE.txt");
    for (const char* part : {"FreeDict", "EDICT", "WordNet", "SCOWL", "Attribution-ShareAlike"})
        EXPECT_NE(license.find(part), std::string::npos) << part;
}
