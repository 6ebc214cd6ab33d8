#pragma once
// Lays its children out in a grid of equal cells, filling rows (or columns)
// from a start corner. The column (or row) count is fixed by the constraint or,
// when flexible, as many as fit the width (height).
#include "engine/core/vec2.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size) { cellSize_ = size; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing) { spacing_ = spacing; }
    Corner startCorner() const { return corner_; }
    void setStartCorner(Corner corner) { corner_ = corner; }
    Axis startAxis() const { return axis_; }
    void setStartAxis(Axis axis) { axis_ = axis; }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void setConstraint(Constraint constraint, int count = 2) {
        constraint_ = constraint;
        constraintCount_ = count < 1 ? 1 : count;
    }

protected:
    void layoutChildren(const std::vector<RectTransform*>& children) override;
    float preferredWidth(const std::vector<RectTransform*>& children) const override;
    float preferredHeight(const std::vector<RectTransform*>& children) const override;

private:
    // Columns and rows of the grid for `count` children.
    void gridSize(int count, int& columns, int& rows) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    Corner corner_ = Corner::UpperLeft;
    Axis axis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
