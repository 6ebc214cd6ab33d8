#pragma once
// A bounded, deterministic search for a clear of one stage under the real
// rules: any letters of the tappable rows in any order, one move per word,
// then gravity, rescue and advance as the stage runs them. It looks for a
// quick clear first (a beam led by how far the animals still have to fall)
// and then, a little further, for the clear with the best score.
//
// The drop button is not used: its letter is random, so a clear that needs it
// proves nothing about the level.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level_checker/candidate_words.h"
#include "stage/board_model.h"

struct StageGoals {
    int hand = 0;      // moves
    int m_letter = 0;  // letter mission: one word of at least this many letters
    int m_score = 0;   // score mission
};

struct WordPlay {
    std::string word;            // lower case
    std::vector<CellPos> cells;  // the blocks in tap order
    int rescued = 0;             // animals rescued as the board settled
    int advances = 0;            // rows the board rose
};

struct PlayLine {
    std::vector<WordPlay> plays;
    int score = 0;      // words and rescues, plus the moves bonus on a clear
    int movesLeft = 0;
    int rescued = 0;
    bool cleared = false;

    // The first word long enough for the letter mission; empty when none was.
    std::string letterMissionWord(int m_letter) const;
};

struct SolverLimits {
    int beamWidth = 12;       // states kept per move
    int wordsPerState = 24;   // words tried from each state
    bool searchScore = true;  // after a clear, also look for a better-scoring one
    int maxSize = 35;         // SCOWL size classes allowed: 20 keeps to everyday words
    int maxLetters = 0;       // longest word allowed; 0 for any
};

struct SolveResult {
    std::optional<PlayLine> fastest;  // the clear with the fewest moves found
    std::optional<PlayLine> best;     // the clear with the best score found
    PlayLine furthest;                // when nothing cleared: the line that rescued the most
    int64_t statesExpanded = 0;

    bool cleared() const { return fastest.has_value(); }
};

class LevelSolver {
public:
    explicit LevelSolver(const std::vector<CandidateWord>& words) : words_(words) {}

    SolveResult solve(const BoardModel& start, const StageGoals& goals, const SolverLimits& limits) const;

    // Plays the line again on a fresh copy of the board, tap by tap, and
    // recounts its score: empty when every tap is allowed, the moves last and
    // the outcome and score are as the line claims; else what went wrong.
    static std::string replay(const BoardModel& start, const StageGoals& goals, const PlayLine& line);

    // Animals that can never be rescued: their column has no cell of the board
    // in the floor row (the floor keeps its shape as the board rises).
    static std::vector<CellPos> strandedAnimals(const BoardModel& board);

private:
    struct Node;
    enum class Aim { Clear, Score };

    void runBeam(const BoardModel& start, const StageGoals& goals, const std::vector<const CandidateWord*>& words,
                 int width, int perState, Aim aim, double scoreWeight, SolveResult& result) const;

    const std::vector<CandidateWord>& words_;
};
