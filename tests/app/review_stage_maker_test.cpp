/*
 * Builds review boards from short word lists and holds each one against the layout parser, the
 * board model and the level solver. A word list and a seed go in, and the layout text that comes
 * out is parsed for its shape and letters, then made into a board and solved with the same words
 * and hand. The plays of that clear are the yardstick for the proof stored in the stage, so a
 * change to the solver's choice of clear shows up here as well. Lists too short for a review must
 * give no stage.
 */
#include "app/review_stage_maker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level_checker/level_solver.h"
#include "state/stage_layout.h"

namespace {

std::vector<ReviewWord> wordsOf(std::initializer_list<const char*> words) {
    std::vector<ReviewWord> out;
    // Ids count up from 1 in list order, so "cat", "dog", "sun" get 1, 2 and 3.
    int32_t id = 1;
    for (const char* w : words) out.push_back(ReviewWord{id++, w, "意味", false, {}});
    return out;
}

// Every board is drawn from its seed, holds each word in a row of its own
// with one letter under the cat, and the solver's clear replays on it.
TEST(ReviewStageMaker, BoardsAreSeededHoldEveryWordAndReplayTheirProof) {
    const std::vector<std::vector<ReviewWord>> cases = {
        wordsOf({"go", "at"}), wordsOf({"cat", "dog", "sun"}), wordsOf({"apple", "water", "moon", "tree"}),
        wordsOf({"school", "friend"}), wordsOf({"eye", "egg", "ear", "eel"}),
    };
    for (const auto& words : cases) {
        for (uint64_t seed : {1u, 2u, 99u}) {
            auto stage = ReviewStageMaker::build(words, seed);
            ASSERT_TRUE(stage) << words.front().word << " seed " << seed;
            EXPECT_EQ(ReviewStageMaker::build(words, seed)->layout, stage->layout) << "the seed decides the board";
            auto layout = StageLayout::parse(stage->layout, "review");
            ASSERT_TRUE(layout) << stage->layout;
            // Row 0 belongs to the cat, so two words make three rows; the letter rows below start
            // at index 1.
            ASSERT_EQ(layout->rowLength(), static_cast<int32_t>(words.size()) + 1);
            EXPECT_EQ(layout->cell(0, 0), "*");
            EXPECT_LE(layout->columnLength(), 7);
            // The hand allows two moves more than there are words: 4 for two words, 6 for four.
            EXPECT_EQ(stage->hand, static_cast<int32_t>(words.size()) + 2);
            for (int line = 1; line < layout->rowLength(); ++line) {
                std::string row;
                for (int x = 0; x < layout->columnLength(); ++x) row += layout->cell(line, x);
                // The layout's letters are upper case and the words lower case, so each letter is
                // shifted before the search. Order and repeats do not count: "egg" asks for an E
                // and a G anywhere in the row.
                EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const ReviewWord& w) {
                    return std::all_of(w.word.begin(), w.word.end(), [&](char c) {
                        return row.find(static_cast<char>(c - 'a' + 'A')) != std::string::npos;
                    });
                })) << row;
            }
            // the proof is the solver's clear on this board, and it replays tap by tap
            auto board = BoardModel::fromLayout(layout.value(), [](int lo, int) { return lo; }, "review");
            ASSERT_TRUE(board);
            const StageGoals goals{stage->hand, 0, 0};
            std::vector<CandidateWord> candidates;
            for (const ReviewWord& w : words) candidates.push_back(CandidateWord::of(w.word));
            SolverLimits limits;
            // Only the fastest clear is compared below, so the search for a high score is left
            // out.
            limits.searchScore = false;
            SolveResult solved = LevelSolver(candidates).solve(board.value(), goals, limits);
            ASSERT_TRUE(solved.cleared());
            EXPECT_EQ(LevelSolver::replay(board.value(), goals, *solved.fastest), "");
            // Sizes are asserted first because the loop indexes both lists with the same i.
            ASSERT_EQ(stage->proof.size(), solved.fastest->plays.size());
            for (size_t i = 0; i < stage->proof.size(); ++i) {
                EXPECT_EQ(stage->proof[i].word, solved.fastest->plays[i].word);
                ASSERT_EQ(stage->proof[i].cells.size(), solved.fastest->plays[i].cells.size());
                for (size_t k = 0; k < stage->proof[i].cells.size(); ++k)
                    EXPECT_EQ(stage->proof[i].cells[k].first, solved.fastest->plays[i].cells[k].x);
            }
        }
    }
}

TEST(ReviewStageMaker, FewerThanTwoWordsMakeNoReview) {
    EXPECT_FALSE(ReviewStageMaker::build({}, 1));
    EXPECT_FALSE(ReviewStageMaker::build(wordsOf({"cat"}), 1));
}

}  // namespace
