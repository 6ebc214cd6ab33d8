/*
 * Plays tiny boards written as text to check the level solver and the level checker built on it.
 * The helpers turn a layout into a board and a word list into candidates that a word judge has
 * filtered; the solver then searches from that board under a set of goals. A line of play it finds
 * is handed back to replay, which answers with an empty string when the line holds and with a
 * complaint when it does not. The last tests go one level up, where LevelCheck turns a stage row
 * and a layout into an outcome with a text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_checker/candidate_words.h"
#include "level_checker/level_check.h"
#include "level_checker/level_solver.h"
#include "level_checker/word_judge.h"
#include "support/word_rule_cases.h"

namespace {

StageLayout layoutOf(const char* text) {
    auto layout = StageLayout::parse(text, "CSV/stage99");
    // The error text is evaluated only when the expectation fails, so error() is not asked of a
    // good layout.
    EXPECT_TRUE(layout) << layout.error().text();
    return layout.value();
}

BoardModel boardOf(const char* text) {
    // The callback gives 0 for whatever it is asked, so a board built here is the same on every
    // run.
    auto board = BoardModel::fromLayout(layoutOf(text), [](int, int) { return 0; }, "CSV/stage99");
    EXPECT_TRUE(board) << board.error().text();
    return board.value();
}

// Every word gets the same number, 10, so the cases differ only in their words. The refused list
// goes to the judge alone, which lets a word stand in both lists, as "pig" does in one case below.
std::vector<CandidateWord> wordsOf(const std::vector<std::string>& list, const std::vector<std::string>& refused = {}) {
    WordJudge judge(list, refused);
    std::vector<ScowlWord> scowl;
    for (const auto& w : list) scowl.push_back({w, 10});
    return CandidateWords::make(scowl, judge);
}

// The defaults fill in a row that passes the time check, so a test names only the number of moves
// and spoils other fields itself.
StageRow rowOf(int hand, int m_letter = 3, int m_score = 0) {
    StageRow row;
    row.hand = hand;
    row.m_letter = m_letter;
    row.m_score = m_score;
    row.time = 999;
    return row;
}

TEST(LevelChecker, JudgeGivesTheStagesVerdictOnTheSharedTable) {
    std::vector<std::string> headwords;
    for (const auto& row : test_support::wordRuleDictionary()) headwords.push_back(row.word);
    std::vector<std::string> refused = test_support::wordRuleRefused();
    refused.push_back("");  // the empty lines between a CR and its LF refuse nothing
    const WordJudge judge(headwords, refused);
    for (const auto& c : test_support::wordRuleCases()) EXPECT_EQ(judge.accepts(c.spelled), c.word.has_value()) << c.what;
}

// Two rows under ground: the cat can reach the rescue row only after the
// board has risen twice, which needs the top row emptied each time.
constexpr const char* kDigLevel =
    "S,U,N,\n"
    "+,*,+,\n"
    "C,A,T,\n"
    "D,O,G,\n"
    "+,+,+,\n"
    "+,+,+,\n"
    "+,+,+,\n"
    "B,E,D,\n"
    "P,I,G,";

TEST(LevelChecker, SearchProvesAClearThatNeedsTheBoardToRise) {
    const auto words = wordsOf({"sun", "cat", "dog", "bed", "pig"});
    const LevelSolver solver(words);
    const BoardModel start = boardOf(kDigLevel);
    // The goals are moves, letters and score. Four words out of five moves leave one move over,
    // which is the 100 in the score expected below.
    const StageGoals goals{5, 3, 0};
    SolveResult result = solver.solve(start, goals, SolverLimits{});
    ASSERT_TRUE(result.cleared());
    const PlayLine& line = *result.fastest;
    // The cat sits on the A, O, E and I of four words; "sun" is not needed.
    EXPECT_EQ(line.plays.size(), 4u);
    // Replay starts again from the same board, so it checks the search's result on its own rather
    // than trusting the totals in the line.
    EXPECT_EQ(LevelSolver::replay(start, goals, line), "");
    EXPECT_EQ(line.plays.front().advances, 2) << "the first word empties the top row and the board rises twice";
    EXPECT_EQ(line.plays.back().rescued, 1);
    // 4 words of 3 letters, one rescue, one move left.
    EXPECT_EQ(line.score, 4 * 200 + 300 + 100);
}

TEST(LevelChecker, SearchReportsFailureWhenNoLineExists) {
    const BoardModel start = boardOf(kDigLevel);
    struct Case {
        const char* why;
        std::vector<std::string> refused;
        std::vector<std::string> words;
        int hand;
    };
    // Each case lacks one thing that the clear above needs. Four words are necessary, so 3 moves
    // fall one short; the other two allow 9 moves, so that only the missing or refused "pig" can
    // stop them.
    const Case cases[] = {
        {"one move short", {}, {"sun", "cat", "dog", "bed", "pig"}, 3},
        {"the hidden row spells nothing", {}, {"sun", "cat", "dog", "bed"}, 9},
        {"refused words do not count", {"pig"}, {"sun", "cat", "dog", "bed", "pig"}, 9},
    };
    for (const Case& c : cases) {
        const auto words = wordsOf(c.words, c.refused);
        const LevelSolver solver(words);
        SolveResult result = solver.solve(start, StageGoals{c.hand, 3, 0}, SolverLimits{});
        EXPECT_FALSE(result.cleared()) << c.why;
        // The furthest line is there even without a clear, and it must not claim a rescue.
        EXPECT_EQ(result.furthest.rescued, 0) << c.why;
    }
}

TEST(LevelChecker, ReplayCatchesLinesThatBreakTheRules) {
    // Cells are column then row, both from 0, and rows count up from the bottom of the text: C is
    // {0, 1} and D is {0, 0}.
    const BoardModel start = boardOf("+,*,+,\nC,A,T,\nD,O,G,");
    const StageGoals goals{3, 3, 0};
    // The last two fields stay 0 for every play, and the good line must still replay without a
    // complaint.
    auto play = [](std::string word, std::vector<CellPos> cells) { return WordPlay{std::move(word), std::move(cells), 0, 0}; };
    // Two words at 200, a rescue at 300 and 100 for the one of three moves left over make 800.
    PlayLine good{{play("cat", {{0, 1}, {1, 1}, {2, 1}}), play("dog", {{0, 0}, {1, 0}, {2, 0}})},
                  200 + 200 + 300 + 100, 1, 1, true};
    EXPECT_EQ(LevelSolver::replay(start, goals, good), "");

    PlayLine wrongLetter = good;
    // {2, 0} is the G, so the tapped blocks spell CAG while the play still says "cat".
    wrongLetter.plays[0].cells[2] = {2, 0};
    EXPECT_NE(LevelSolver::replay(start, goals, wrongLetter), "");
    // The board's only A is tapped twice. The letters do spell "aa", so it is the repeated block
    // that has to be caught.
    PlayLine sameBlockTwice{{play("aa", {{1, 1}, {1, 1}})}, 100, 2, 0, false};
    EXPECT_NE(LevelSolver::replay(start, goals, sameBlockTwice), "");
    PlayLine wrongScore = good;
    // The plays stay correct here and only the total is off.
    wrongScore.score += 50;
    EXPECT_NE(LevelSolver::replay(start, goals, wrongScore), "");
}

TEST(LevelChecker, BlocksOfSeveralLettersAndLowerCaseOnesPlayAsTheStageTakesThem) {
    const auto words = wordsOf({"quit", "dog", "it", "tug"});
    const LevelSolver solver(words);
    const BoardModel start = boardOf("+,*,+,\nQU,i,T,\nD,O,G,");
    // Two words use up both moves, so the expected score has no part for moves left.
    const StageGoals goals{2, 4, 0};
    SolveResult result = solver.solve(start, goals, SolverLimits{});
    ASSERT_TRUE(result.cleared());
    const PlayLine& line = *result.fastest;
    ASSERT_EQ(line.plays.size(), 2u);
    EXPECT_EQ(line.plays[0].word, "quit");
    EXPECT_EQ(line.plays[0].cells, (std::vector<CellPos>{{0, 1}, {1, 1}, {2, 1}})) << "QU is one tap";
    EXPECT_EQ(line.score, 350 + 200 + 300) << "points count the word's letters, not its blocks";
    EXPECT_EQ(LevelSolver::replay(start, goals, line), "");
    // "dog" has three letters, so only "quit" can meet a mission of four.
    EXPECT_EQ(line.letterMissionWord(4), "quit");

    PlayLine short_ = line;
    // Without the T the taps give QU and i. The complaint spells them QUI, so a lower-case block
    // is reported as a capital.
    short_.plays[0].cells.pop_back();
    EXPECT_EQ(LevelSolver::replay(start, goals, short_), "'quit' taps blocks that spell QUI");
}

// The cat sits on one random letter beside an A: two-letter words with A free it.
constexpr const char* kRandomLevel = "*,+,\n?,A,";

TEST(LevelChecker, RandomCellsAreJudgedByTheShareOfDrawsThatClear) {
    CheckOptions options;
    options.seeds = 200;
    std::vector<std::string> everyPair;
    // The list runs from "aa" to "za", so whichever letter is drawn makes a word with the A and
    // every seed must clear.
    for (char c = 'a'; c <= 'z'; ++c) everyPair.push_back(std::string(1, c) + "a");
    const auto all = wordsOf(everyPair);
    const LevelSolver always(all);
    LevelOutcome ok = LevelCheck(always, options).check(99, rowOf(3), layoutOf(kRandomLevel), "CSV/stage99");
    EXPECT_TRUE(ok.ok) << ok.text;
    EXPECT_NE(ok.text.find("200 seeds, 200 cleared (100%)"), std::string::npos) << ok.text;

    // Only T, N, S, X, D, M beside the A make a word: 16 of the bag's 78 letters.
    const auto few = wordsOf({"at", "an", "as", "ax", "ad", "am"});
    const LevelSolver sometimes(few);
    // 16 of 78 is about 21%, or some 41 of the 200 seeds, so the result stays far under the 95%
    // limit whichever seeds are used.
    LevelOutcome low = LevelCheck(sometimes, options).check(99, rowOf(3), layoutOf(kRandomLevel), "CSV/stage99");
    EXPECT_FALSE(low.ok) << low.text;
    EXPECT_NE(low.text.find("below 95%"), std::string::npos) << low.text;
}

TEST(LevelChecker, ContentFaultsNameTheFileAndLine) {
    const auto words = wordsOf({"cat"});
    const LevelSolver solver(words);
    const LevelCheck check(solver, CheckOptions{});
    struct Case {
        const char* layout;
        StageRow row;
        const char* message;
    };
    // Five moves are enough to pass the check on hand, which leaves the time as the only fault in
    // this row.
    StageRow untimedWithoutTime = rowOf(5);
    untimedWithoutTime.time = 0;
    const Case cases[] = {
        {"*,+,\nC,A,\n-,T,", rowOf(5),
         "CSV/stage99 line 1: the animal in cell 1 can never reach the rescue row"},
        {"C,A,T,\nD,O,G,", rowOf(5), "CSV/stage99: no animal to rescue"},
        {"*,+,\nC,A,", rowOf(0), "CSV/StageListData line 100: hand (moves) must be above 0"},
        {"*,+,\nC,A,", untimedWithoutTime, "CSV/StageListData line 100: time must be above 0"},
    };
    for (const Case& c : cases) {
        LevelOutcome o = check.check(99, c.row, layoutOf(c.layout), "CSV/stage99");
        EXPECT_FALSE(o.ok) << c.layout;
        // The message is searched for within the text, so the outcome may say more around it.
        EXPECT_NE(o.text.find(c.message), std::string::npos) << o.text;
    }
}

}  // namespace
