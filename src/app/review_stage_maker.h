#pragma once
// Builds a review stage from today's due words: the first ReviewSession::kMaxWords
// due words that fit a board row (2 to 6 plain letters, a meaning to ask for),
// at least kMinWords of them. The board is drawn from the seed: a cat on top
// of the first column, one row per word with the word's letters in a shuffled
// order (one of them always in the cat's column) and filler letters around
// them. The level checker's solver, given only the due words, must clear the
// board; a board it cannot clear is drawn again from the next seed.
#include <cstdint>
#include <optional>
#include <vector>

#include "state/review_session.h"

class ReviewStageMaker {
public:
    static constexpr int kAttempts = 32;

    // From the stored schedule and the installed dictionary.
    static std::optional<ReviewStage> make(uint64_t seed);
    // From words already chosen (item_id, word and gloss set): the board and its proof.
    static std::optional<ReviewStage> build(std::vector<ReviewWord> words, uint64_t seed);
};
