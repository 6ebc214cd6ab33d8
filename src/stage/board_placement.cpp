#include "stage/board_placement.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "stage/board_model.h"

static_assert(BoardModel::kMaxColumns * BoardPlacement::kCell <= 2 * BoardPlacement::kHalfWidth,
              "the widest board a layout may have fits the screen at full size");

namespace {

// A column's centre under the board node, with the integer halving the cells are laid out with.
float columnCentre(int x, int columns) {
    const int cell = static_cast<int>(BoardPlacement::kCell);
    return static_cast<float>(x * cell + cell / 2 - (columns * cell) / 2);
}

}  // namespace

BoardPlacement BoardPlacement::fit(int firstUsed, int lastUsed, int columns, int visibleRows) {
    BoardPlacement p;
    if (columns <= 0 || visibleRows <= 0) return p;
    if (firstUsed < 0 || lastUsed < firstUsed) firstUsed = 0, lastUsed = columns - 1;
    const float centre = (columnCentre(firstUsed, columns) + columnCentre(lastUsed, columns)) / 2;
    const float left = columnCentre(0, columns) - kCell / 2;
    const float right = columnCentre(columns - 1, columns) + kCell / 2;
    const float half = std::max(centre - left, right - centre);
    const float height = kCell * static_cast<float>(visibleRows);
    p.scale = std::min({kHalfWidth / half, (kTopLimit - kGroundLine) / height, kLargest});
    // The bottom row's lower edge (local y -242.5 for the row centred at -200) sits on the ground line.
    const float bottomEdge = -200 - kCell / 2;
    p.position = {-centre * p.scale, kGroundLine - bottomEdge * p.scale, 0};
    return p;
}

void BoardPlacement::applyTo(engine::GameObject& board) const {
    board.transform().setLocalPosition(position);
    board.transform().setLocalScale({scale, scale, 1});
}
