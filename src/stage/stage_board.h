#pragma once
// The stage's board as one thing: the rules' model (BoardModel) and the
// block and mask objects that show it, cell for cell. Every change to the
// board goes through here, so the model and the objects never disagree;
// the stage controller only animates what moved.
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "stage/block_data.h"
#include "stage/board_model.h"
#include "stage/grid.h"

class StageBoard {
public:
    StageBoard() = default;
    // No objects yet: the grids are sized to the model (masks with its spare rows).
    explicit StageBoard(BoardModel model);

    bool ready() const { return model_.has_value(); }
    // A refused stage: the rules stop; objects already made stay where they are.
    void forgetModel() { model_.reset(); }
    const BoardModel* model() const { return model_ ? &*model_ : nullptr; }

    // The block on a cell (column x, row y), an empty handle where there is none.
    const engine::Handle<BlockData>& operator()(int x, int y) const { return blocks_(x, y); }
    int width() const { return blocks_.width(); }
    int height() const { return blocks_.height(); }
    bool contains(int x, int y) const { return blocks_.contains(x, y); }
    const engine::ObjectHandle& mask(int x, int y) const { return masks_(x, y); }
    int maskHeight() const { return masks_.height(); }

    // The object showing the model's cell, made as the stage is built.
    void placeBlock(int x, int y, BlockData& block);
    void placeMask(int x, int y, engine::GameObject& mask);
    // A new cell and its object at once (a dropped letter).
    void addBlock(int x, int y, BoardCell cell, BlockData& block);
    // The cell emptied and its object destroyed (queued: gone at the end of the frame).
    void remove(int x, int y);

    // One gravity pass: each column closes its gaps in one sweep. The blocks
    // are moved in the grid and told their new cell; the caller animates them.
    std::vector<BoardMove> gravity();
    // Animals on the rescue row are marked to be saved (BlockData::death).
    void markRescues();
    // The whole board one row up when the model can rise (its top row empty
    // and rows left under ground); then every block and mask has moved by one.
    bool advance();

private:
    std::optional<BoardModel> model_;
    Grid<engine::Handle<BlockData>> blocks_;  // (column, row)
    Grid<engine::ObjectHandle> masks_;        // (column, row), with the model's spare rows
};
