/*
 * Works out how many columns and rows the children need, then turns each child's index into a cell
 * and places it there. gridSize() applies the constraint for both layout and preferred height,
 * while preferred width has its own column rule. Positions run rightwards and downwards from the
 * offsets that the base class derives from alignment and padding.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less gives 0.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// How many cells of `cell` with `spacing` fit into `length`; at least one.
int fitting(float length, float cell, float spacing) {
    // The last cell needs no spacing after it, so one spacing is added to the length: 320 units
    // with cells of 100 and spacing 10 give 330 / 110 = 3. The extra 0.001 keeps a rounding error
    // from losing a cell that fits exactly.
    const float step = cell + spacing;
    if (!(step > 0)) return 1;
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}

// Spacing lies only between cells, so 3 cells of 100 with spacing 10 span 320.
float span(int cells, float cell, float spacing) { return cells > 0 ? cells * cell + (cells - 1) * spacing : 0; }

}  // namespace

void GridLayoutGroup::gridSize(int count, int& columns, int& rows) const {
    const Vec2 size = rect().size();
    const Padding pad = padding();
    switch (constraint_) {
    case Constraint::FixedColumnCount:
        columns = constraintCount_;
        rows = ceilDiv(count, columns);
        return;
    case Constraint::FixedRowCount:
        rows = constraintCount_;
        columns = ceilDiv(count, rows);
        return;
    case Constraint::Flexible:
        // The flexible count depends on the rectangle's current size, so that size must be settled
        // before this is called.
        if (axis_ == Axis::Horizontal) {
            columns = fitting(size.x - pad.horizontal(), cellSize_.x, spacing_.x);
            rows = ceilDiv(count, columns);
        } else {
            rows = fitting(size.y - pad.vertical(), cellSize_.y, spacing_.y);
            columns = ceilDiv(count, rows);
        }
        return;
    }
}

void GridLayoutGroup::layoutChildren(const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    gridSize(count, columns, rows);
    // Room for 10 columns with 4 children becomes 4, so alignment sees only the columns in use.
    // The lower bound of 1 also keeps the divisions and remainders below valid.
    columns = std::clamp(columns, 1, count);
    rows = std::clamp(rows, 1, count);
    // The main axis fills first; the other holds what is left over.
    if (axis_ == Axis::Horizontal)
        rows = std::min(rows, ceilDiv(count, columns));
    else
        columns = std::min(columns, ceilDiv(count, rows));

    const float x0 = startOffset(0, span(columns, cellSize_.x, spacing_.x));
    const float y0 = startOffset(1, span(rows, cellSize_.y, spacing_.y));
    const bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    const bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // Filling rows with 3 columns puts child 4 at column 1, row 1; filling columns swaps the
        // roles of quotient and remainder.
        int column = axis_ == Axis::Horizontal ? i % columns : i / rows;
        int row = axis_ == Axis::Horizontal ? i / columns : i % rows;
        // Starting from the right or bottom mirrors the index within the grid: of 3 columns, 0
        // becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        placeChild(*children[i], 0, x0 + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        placeChild(*children[i], 1, y0 + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

float GridLayoutGroup::preferredWidth(const std::vector<RectTransform*>& children) const {
    const int count = static_cast<int>(children.size());
    int columns = 0;
    switch (constraint_) {
    case Constraint::FixedColumnCount: columns = constraintCount_; break;
    case Constraint::FixedRowCount: columns = ceilDiv(count, constraintCount_); break;
    // Takes a nearly square grid, 3 columns for 5 children, because the current width cannot
    // decide the width being computed.
    case Constraint::Flexible: columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))); break;
    }
    return padding().horizontal() + span(columns, cellSize_.x, spacing_.x);
}

float GridLayoutGroup::preferredHeight(const std::vector<RectTransform*>& children) const {
    const int count = static_cast<int>(children.size());
    int columns = 1, rows = 0;
    // When flexible and filling rows, this reads the current width, which is why the base class
    // fits the width first.
    gridSize(count, columns, rows);
    return padding().vertical() + span(rows, cellSize_.y, spacing_.y);
}

}  // namespace engine
