#pragma once
// One level checked end to end: its stage-list row and layout as the game
// reads them, the board built from them, a search for a clear, and for
// layouts with "?" cells the share of letter draws that can be cleared.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level_checker/level_solver.h"
#include "state/stage_layout.h"
#include "state/stage_row.h"
#include "state/stage_table.h"

struct CheckOptions {
    int seeds = 200;           // letter draws tried on a layout with "?" cells
    double minShare = 0.95;    // of those, the share that must be clearable
    SolverLimits limits;
    // The line shown first keeps to words a learner meets early: SCOWL sizes
    // 10 and 20, at most five letters.
    int everydaySize = 20;
    int everydayLetters = 5;
    // The search for the best score takes any common word of up to this many letters.
    int scoreLetters = 8;
    bool verbose = false;      // also list the blocks of every word
};

struct LevelOutcome {
    int level = 0;
    bool ok = false;
    std::string text;                  // the report, one or more lines
    std::vector<std::string> words;    // the words of the reported clear
    double seconds = 0;
};

class LevelCheck {
public:
    LevelCheck(const LevelSolver& solver, CheckOptions options) : solver_(solver), options_(options) {}

    // Reads the level's row from the table and its layout through the game's readers.
    LevelOutcome check(const StageTable& table, int level) const;
    // The same on a row and layout already read; file names the layout in messages.
    LevelOutcome check(int level, const StageRow& row, const StageLayout& layout, std::string_view file) const;

private:
    const LevelSolver& solver_;
    CheckOptions options_;
};
