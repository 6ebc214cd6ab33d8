#pragma once
// Fixture levels laid over the shipped ones (the game's --resources folder):
// the shipped level table with some rows replaced, and layouts of our own.
#include <filesystem>
#include <map>
#include <string>

#include "e2e/game_run.h"

namespace e2e {

struct FixtureLevel {
    // The table row, "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time".
    std::string row;
    // Rows top first, cells separated by commas; no line break after the last row.
    std::string layout;
};

// Level 2 with one move: a bird over CAT and DOG. CAT spends the move, DOG would rescue the bird.
FixtureLevel oneMoveLevel2();
// Level 40 without animals: it is cleared as soon as it starts.
FixtureLevel emptyLevel40();

// Writes the overlay under the folder and returns its root, for RunOptions::resources.
std::filesystem::path writeFixtureLevels(const GameFolder& folder, const std::map<int, FixtureLevel>& levels);

}  // namespace e2e
