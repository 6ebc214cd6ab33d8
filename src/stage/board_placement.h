#pragma once
// Where the board node stands and how large it is drawn. The blocks keep their
// own coordinates under the node (85 units a cell, the ground line at -240);
// the node centres the columns the stage's blocks use, grows the board to the
// width and height free between the status bar and the ground, and keeps the
// lower edge of the bottom row on the ground line, so a row below it stays
// hidden under the ground and the rescue row stands whole above it.
#include "engine/core/vec3.h"

namespace engine {
class GameObject;
}

struct BoardPlacement {
    engine::Vec3 position;
    float scale = 1;

    // firstUsed..lastUsed: the columns holding a block at the start (-1 when none);
    // columns: the board's width in cells; visibleRows: rows above the ground.
    static BoardPlacement fit(int firstUsed, int lastUsed, int columns, int visibleRows);
    void applyTo(engine::GameObject& board) const;

    static constexpr float kCell = 85;
    static constexpr float kGroundLine = -240;   // world y of the ground's top edge
    static constexpr float kTopLimit = 392;      // world y just under the status bar
    static constexpr float kHalfWidth = 348;     // half the screen less a margin
    static constexpr float kLargest = 1.5f;      // a small board is not blown up further
};
