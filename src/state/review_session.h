#pragma once
// ReviewSession: the review stage being played. A review is built from 2 to 4
// due words of the player's own word book: their letters and filler letters on
// a small board, the words asked for by their Japanese meanings. It lives
// across the change to the stage scene (like DataBase::playLevel), and ends
// once: when the stage is cleared, lost or left.
//
// Making a due word in the stage is a successful review of it, stored at
// once. A review lost or left sends every word not found back to box 1; a
// review cleared before some word was found leaves that word as it was.
// A review stores no level progress, stars or best score.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/review_schedule.h"

struct ReviewWord {
    int32_t item_id = 0;
    std::string word;
    std::string gloss;    // the meaning asked for: "猫"
    bool found = false;
    ReviewEntry next;     // the schedule once reviewed (or once the review ended)
};

// One word of the solver's clear: the cells in tap order, (column, row from the bottom).
struct ReviewPlay {
    std::string word;
    std::vector<std::pair<int, int>> cells;
};

struct ReviewStage {
    std::vector<ReviewWord> words;
    std::string layout;   // the board, in the layout file's form
    int32_t hand = 0;     // moves
    uint64_t seed = 0;
    int attempts = 0;     // boards drawn until one was proven clearable
    std::vector<ReviewPlay> proof;  // a clear the solver found, word by word
};

class ReviewSession {
public:
    static constexpr size_t kMinWords = 2;
    static constexpr size_t kMaxWords = 4;
    static constexpr const char* kLayoutName = "review";  // how the board is named in messages

    // Builds a review from today's due words with this seed; nothing when
    // fewer than kMinWords are due or no board could be proven clearable.
    // Set by the app, which holds the level checker's solver.
    using Maker = std::function<std::optional<ReviewStage>(uint64_t seed)>;
    static void setMaker(Maker maker);
    static std::optional<ReviewStage> make(uint64_t seed);

    static void begin(ReviewStage stage);
    static bool active();
    static const ReviewStage* current();
    // The stage made a word: a due word of the review counts as found (once).
    static bool wordMade(int32_t item_id);
    // Ends the review (a second call does nothing); see above for the words not found.
    static void finish(bool cleared);
    // The review that ended last, for its result popup; nothing before the first.
    static const std::optional<ReviewStage>& last();
    static std::optional<bool> lastCleared();

    // "猫 を英語で" / "Find the English for 猫".
    static std::string prompt(const ReviewWord& w, bool japanese);

    ReviewSession() = delete;
};
