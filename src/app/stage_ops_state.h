#pragma once
// The answer of the "state" op. Board rows come top first, one token per cell
// separated by spaces: a letter ("C"), an animal by kind ("@12"), a trailing
// "*" on a selected block, "." for a board cell without a block and "-" for a
// place outside the board.
#include "app/script_runner.h"

namespace engine {
class Engine;
}
class PuzzleMain;

Json stageStateJson(engine::Engine& engine);
Json boardRowsJson(const PuzzleMain& stage);
