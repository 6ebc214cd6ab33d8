// The word assist: how many dictionary words the selection can still become
// with the letters on the tappable rows.
#include "engine/core/log.h"
#include "stage/can_word_controller.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

class WordAssistTest : public StageFixture {
protected:
    // rfind with position 0 can match only at the start of the text, so this counts the entries
    // that begin with prefix.
    int logged(const std::string& prefix) {
        int n = 0;
        for (const auto& e : engine::Log::entries()) n += e.text.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(WordAssistTest, CountsOnTheBoardFollowTheSelection) {
    load(6);  // C A T S and a cat
    EXPECT_EQ(label("CanWordText"), "English word assist ON");
    releaseTouch();
    // The selection itself counts when it is a word: A T gives one, the "at" already spelled.
    struct Case {
        std::vector<std::pair<int, int>> cells;
        const char* shown;
    } cases[] = {
        // cat and cats; not Cat again, catch (no H), cat's, cat-nap, cat 5, CATV
        {{{0, 1}, {1, 1}, {2, 1}}, "2 words possible"},
        {{{1, 1}}, "2 words possible"},             // act, at; "a" is too short
        {{{3, 1}}, "No words possible"},        // sat is refused
        {{{1, 1}, {2, 1}}, "1 word possible"},      // at
    };
    for (const auto& c : cases) {
        tapCells(c.cells);
        EXPECT_EQ(label("CanWordText"), c.shown) << stage().EigoText;
        // Tapping the chosen cells again from last to first takes the letters back one by one
        // until none is left.
        for (auto it = c.cells.rbegin(); it != c.cells.rend(); ++it) tapCell(it->first, it->second);
        step();
        EXPECT_EQ(label("CanWordText"), "") << "an empty selection clears the label";
    }
}

TEST_F(WordAssistTest, HardModeLooksUpButShowsNothing) {
    // Set before load(), because the label is already written by the time load() returns.
    DataBase::GameMode_Easy = false;
    load(6);
    EXPECT_EQ(label("CanWordText"), "");
    releaseTouch();
    engine::Log::clear();
    tapCells({{0, 1}, {1, 1}});
    EXPECT_EQ(label("CanWordText"), "");
    EXPECT_GE(logged("マッチ数:"), 1) << "the lookups still run";
}

TEST_F(WordAssistTest, MoreThanTenWordsStopsTheScanAtTheEleventh) {
    StageDictionary dictionary;
    // One tile for each of seven letters; the slot is the distance from A, so B is slot 1 and T is
    // slot 19.
    std::array<int32_t, 26> counts{};
    for (char c : std::string("BADEGST")) counts[static_cast<size_t>(c - 'A')] = 1;
    engine::Log::clear();
    const int count = CanWordController::CountWords(dictionary, "ba", counts, {});
    EXPECT_EQ(count, 11);
    // Each word found leaves one log entry, so the log shows where the scan stopped, which the
    // returned count alone could not.
    EXPECT_EQ(logged("英単語:"), 11) << "twelve words could be made; the scan stops at the eleventh";
    EXPECT_EQ(CanWordController::CountText(count, false), "10+ words possible");
}

// The assist's own prefix scan escapes wildcards like every other prefix lookup.
TEST_F(WordAssistTest, APrefixScanMatchesWildcardCharactersAsThemselves) {
    StageDictionary dictionary;
    // In an SQL LIKE pattern % stands for any run of characters and _ for any single one, so an
    // unescaped c_t would bring up cat.
    for (const char* prefix : {"%", "_", "c_t", "%t"}) {
        std::vector<std::string> seen;
        dictionary.eachPrefixWord(prefix, [&](std::string_view word) {
            seen.emplace_back(word);
            return true;
        });
        EXPECT_TRUE(seen.empty()) << prefix << ": " << (seen.empty() ? "" : seen.front());
    }
    // An ordinary prefix still finds words, so the empty results above do not come from an empty
    // dictionary.
    int cats = 0;
    dictionary.eachPrefixWord("ca", [&](std::string_view) { return ++cats, true; });
    EXPECT_GT(cats, 0);
}

// Ten is still shown as an exact count; eleven is where the scan stops, so it reads as "10+".
TEST_F(WordAssistTest, LabelTexts) {
    struct Case {
        int count;
        const char* english;
        const char* japanese;
    } cases[] = {
        {0, "No words possible", "作れる単語なし"},
        {1, "1 word possible", "1単語作れます"},
        {2, "2 words possible", "2単語作れます"},
        {10, "10 words possible", "10単語作れます"},
        {11, "10+ words possible", "10単語以上作れます"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanWordController::CountText(c.count, false), c.english);
        EXPECT_EQ(CanWordController::CountText(c.count, true), c.japanese);
    }
}

}  // namespace
}  // namespace stage_test
