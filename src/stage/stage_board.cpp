/*
 * Keeps a rules model and two grids of object handles in step. The model decides what moves or
 * rises, and the grids then repeat the same steps on the handles. Once the model is gone, gravity,
 * rescue marking and advance do nothing, while the handles can still be read and removed.
 */
#include "stage/stage_board.h"

// The grids take their sizes from model_, so model_ has to stay declared before them in the class.
StageBoard::StageBoard(BoardModel model)
    : model_(std::move(model)),
      blocks_(model_->columnLength(), model_->rowLength()),
      masks_(model_->columnLength(), model_->rowLength() + BoardModel::kSpareMaskRows) {}

void StageBoard::placeBlock(int x, int y, BlockData& block) { blocks_(x, y) = &block; }

void StageBoard::placeMask(int x, int y, engine::GameObject& mask) { masks_(x, y) = &mask; }

void StageBoard::addBlock(int x, int y, BoardCell cell, BlockData& block) {
    if (model_) model_->setCell(x, y, cell);
    blocks_(x, y) = &block;
}

void StageBoard::remove(int x, int y) {
    if (BlockData* block = blocks_(x, y).get()) block->gameObject().destroy();
    blocks_(x, y) = {};
    if (model_) model_->removeCell(x, y);
}

std::vector<BoardMove> StageBoard::gravity() {
    if (!model_) return {};
    std::vector<BoardMove> moves = model_->gravityPass();
    for (const BoardMove& m : moves) {
        // Copied before the cells change, because the source cell is emptied before the block is
        // told its new place.
        engine::Handle<BlockData> moved = blocks_(m.from.x, m.from.y);
        blocks_(m.to.x, m.to.y) = moved;
        blocks_(m.from.x, m.from.y) = {};
        if (BlockData* block = moved.get()) {
            block->X = m.to.x;
            block->Y = m.to.y;
        }
    }
    return moves;
}

void StageBoard::markRescues() {
    if (!model_) return;
    for (const CellPos& p : model_->markRescues())
        if (BlockData* animal = blocks_(p.x, p.y).get()) animal->death = true;
}

bool StageBoard::advance() {
    if (!model_ || !model_->advance()) return false;
    for (int x = 0; x < blocks_.width(); ++x)
        for (int y = blocks_.height() - 2; y >= 0; --y) {
            engine::Handle<BlockData> h = blocks_(x, y);
            BlockData* block = h.get();
            if (!block) continue;
            blocks_(x, y + 1) = h;
            blocks_(x, y) = {};
            block->Y = y + 1;
        }
    for (int x = 0; x < masks_.width(); ++x)
        for (int y = masks_.height() - 2; y >= 0; --y) {  // the top spare row is never reached (27 rows at most)
            engine::ObjectHandle h = masks_(x, y);
            if (!h.get()) continue;
            masks_(x, y + 1) = h;
            masks_(x, y) = {};
        }
    return true;
}
