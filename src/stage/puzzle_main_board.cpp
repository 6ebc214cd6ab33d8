// PuzzleMain: the break of an accepted word, falling, rescue, the board's
// advance, the drop action and the letter count of the word assist. The
// board rules themselves are BoardModel's; this file moves the block objects
// as the model reports and animates them.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "stage/can_word_controller.h"
#include "stage/liner.h"
#include "stage/puzzle_main.h"
#include "stage/random_make.h"
#include "stage/stage_view.h"
#include "stage/stage_wiring.h"
#include "state/data_base.h"

// ---- break ----------------------------------------------------------------------

engine::Task PuzzleMain::BreakSequence(std::vector<engine::Handle<BlockData>> blocks) {
    // The list is this task's own copy, so clearing PuzzleDataList elsewhere cannot disturb it.
    // Each handle is resolved again after every wait, because a block may be gone by then. The
    // wait runs for a dead handle too, so a word of four blocks takes about 0.8 seconds.
    for (auto& b : blocks) {
        if (auto* block = b.get()) {
            if (auto* picture = block->picture()) picture->setSprite({});  // the letter stays visible
            stage_wiring::setLetterBreak(*block);
        }
        co_await engine::waitSeconds(0.2);
    }
    // The blocks are hidden together only after the last letter's wait. They still occupy their
    // cells until SelectEigoDestroy removes them.
    for (auto& b : blocks)
        if (auto* block = b.get()) block->gameObject().setActive(false);
    // Opens the gate that TranslateStep waits on. It must come last, since the clean-up behind it
    // removes these blocks.
    isRunning = false;
}

// Called repeatedly while the word breaks. The first call starts the task and breakStarted_ keeps
// later calls from starting a second one; they return until the task sets isRunning to false, and
// then the clean-up runs once.
void PuzzleMain::TranslateStep() {
    if (!breakStarted_) {
        breakStarted_ = true;
        startTask(BreakSequence(PuzzleDataList));
    }
    if (isRunning) return;

    // clean-up, in the first frame after the break has ended
    breakStarted_ = false;
    EigoText.clear();
    showWord();
    // Must run before the phase changes, so that BlockMoveStep already finds the gaps closed in
    // the model and the falls started.
    SelectEigoDestroy();
    btnFlg = ButtonFlg::NORMAL;
    GameFlg = GameLoopFlg::BlockMove;
    // Closes the gate again for the next word; left false, the next break would be cleaned up in
    // the same call that started it.
    isRunning = true;
    ButtonColorChange(EigoButton.get());
    PuzzleDataList.clear();
}

// Works from the EigoFlg of the blocks on the board, not from PuzzleDataList, and starts the falls
// itself once every flagged cell is empty.
void PuzzleMain::SelectEigoDestroy() {
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y) {
            BlockData* block = PuzzleData(x, y).get();
            if (!block || !block->EigoFlg) continue;
            PuzzleData.remove(x, y);
        }
    CheckBlockSpace();
}

// ---- settling -------------------------------------------------------------------

void PuzzleMain::BlockMoveStep() {
    // The order matters: falls finish first, then rescued animals fade, then gravity closes the
    // gaps they left. Each step that still has work keeps the phase, so the board advances only
    // after a pass in which nothing moved, faded or fell.
    if (CheckBlockMove()) return;
    if (DeathCat()) return;
    if (CheckBlockSpace()) return;
    GameFlg = GameLoopFlg::UndderArrow;
}

bool PuzzleMain::CheckBlockMove() {
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y) {
            BlockData* block = PuzzleData(x, y).get();
            if (!block) continue;
            // A block without a Liner counts as being at rest.
            if (Liner* liner = block->liner(); liner && liner->iMove) return true;
        }
    return false;
}

// Fades and removes the animals marked for rescue. It returns true even in the frame that removes
// one, so the gap is closed by CheckBlockSpace on a later pass, when no fade is left.
bool PuzzleMain::DeathCat() {
    bool handled = false;
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y) {
            BlockData* block = PuzzleData(x, y).get();
            if (!block || block->blockType != BlockType::Animal || !block->death) continue;
            // A marked animal that is still moving waits, and does not count as handled.
            if (Liner* liner = block->liner(); liner && liner->iMove) continue;
            handled = true;
            // Announced in the first frame of the fade only, even if that frame
            // took no time (alpha still 1): one rescue is counted once.
            if (!block->rescueAnnounced) {
                block->rescueAnnounced = true;
                DataBase::bRescueOutputFlg = true;
                DataBase::bRescueOutputNow = true;
                // Adds up rather than sets, so two animals announced in the same frame reach
                // ScoreFunction as 2 and earn 600 points together.
                DataBase::rescue_count += 1;
                stage_wiring::rescueFlight(*block, *StatusData);
            }
            // Alpha drops by the elapsed seconds, so a fade from 1 lasts about one second at any
            // frame rate.
            block->alpha -= engine().time().deltaTime();
            stage_view::setPictureAlpha(block->gameObject(), block->alpha);
            if (block->alpha < 0) {
                // The animal's type is read before the cell is removed, while the block is still
                // on the board.
                StatusData->AnimalUpdate(block->animalType);
                PuzzleData.remove(x, y);
            }
        }
    return handled;
}

// The model moves first and the objects follow, which is why each block is looked up at its
// destination cell. Rescues are marked afterwards, on the settled positions, even when nothing
// fell. Returns true if any block had to move.
bool PuzzleMain::CheckBlockSpace() {
    const auto moves = PuzzleData.gravity();
    for (const BoardMove& m : moves) {
        BlockData* block = PuzzleData(m.to.x, m.to.y).get();
        if (!block) continue;
        if (Liner* liner = block->liner()) liner->OnStart(CellPosition(m.to.x, m.to.y), m.distance);
        block->transform().setLocalScale(blockScale_);
    }
    PuzzleData.markRescues();
    return !moves.empty();
}

// ---- advance --------------------------------------------------------------------

void PuzzleMain::UndderArrowStep() {
    // Takes every advance that is due in one call. It ends because each successful pass lowers
    // UnderArrowHeight, and the check fails at 0 or when the model refuses.
    while (UndderArrowCheck()) {
    }
    GameFlg = GameLoopFlg::PlayBefore;
}

bool PuzzleMain::UndderArrowCheck() {
    if (UnderArrowHeight <= 0) return false;
    if (!PuzzleData.advance()) return false;

    // everything on the board has risen one row: each object rises to its new cell
    for (int x = 0; x < columnLength; ++x)
        for (int y = rowLength - 1; y >= 1; --y) {
            // After the advance, the block found at row y came from row y - 1. Row 0 is left out
            // because nothing can have risen into it.
            BlockData* block = PuzzleData(x, y).get();
            if (!block) continue;
            if (Liner* liner = block->liner()) liner->OnUpper(CellPosition(x, y), 1);
            block->transform().setLocalScale(blockScale_);
        }
    for (int x = 0; x < columnLength; ++x)
        for (int y = PuzzleData.maskHeight() - 1; y >= 1; --y) {
            engine::GameObject* mask = PuzzleData.mask(x, y).get();
            if (!mask) continue;
            if (Liner* liner = mask->getComponent<Liner>()) liner->OnUpper(CellPosition(x, y), 1);
            mask->transform().setLocalScale(maskScale_);
        }

    UnderArrowHeight -= 1;
    DeathBlockHeight += 1;
    // Needs the lowered UnderArrowHeight. With the default sizes, going from 2 to 1 moves the line
    // from -240 - 170 = -410 to -240 - 85 = -325, one block up.
    const float lineY = static_cast<float>(GlassLineHeight - BlockSize * UnderArrowHeight);
    if (auto* line = GlassLine.get())
        if (Liner* liner = line->getComponent<Liner>()) liner->OnUpper({0, lineY, -1}, 1);
    if (auto* back = BackPicture.get())
        if (Liner* liner = back->getComponent<Liner>()) liner->OnUpper({0, lineY + 300, 100}, 1);
    return true;
}

// ---- drop -----------------------------------------------------------------------

void PuzzleMain::DropBlockButton() {
    if (!PuzzleData.ready() || !StatusData || StatusData->Hand <= 0) return;
    const auto cell = PuzzleData.model()->dropCell();
    if (!cell) return;
    const std::string letter = RandomMake::alphabet(engine().random());

    const engine::Vec3 target = CellPosition(cell->x, cell->y);
    // The block starts in its target column, so it only travels vertically. With the defaults the
    // start height is -200 + 85 * 7 = 395.
    const engine::Vec3 spawn{target.x, static_cast<float>(BlockGroundHeight + BlockSize * DefaultBlockHeight), 0};
    BlockData* block = makeBlock(spawn);
    if (!block) return;
    // The model's cell takes only the first character, while setup gives the object the whole
    // string.
    PuzzleData.addBlock(cell->x, cell->y, BoardCell::Letter(letter[0]), *block);
    block->setup(BlockType::ALPHABET, letter, false, cell->x, cell->y);
    block->gameObject().setName("Block");
    if (Liner* liner = block->liner()) liner->OnUpper(target, rowLength - cell->y + 1);

    // The move is charged only once the block is on the board; each early return above leaves the
    // moves untouched.
    StatusData->HandUpdate();
    CheckPotentialPuzzle();
}

// ---- letter count ---------------------------------------------------------------

void PuzzleMain::CheckPotentialPuzzle() {
    // Cleared first, so without a model the counts are zero rather than those of an earlier board.
    can_alphabet.fill(0);
    BlockLetters blocks;
    if (const BoardModel* model = PuzzleData.model()) {
        blocks = model->blockLetters();
        std::copy(blocks.letters.begin(), blocks.letters.end(), can_alphabet.begin());
    }
    for (int i = 0; i < 26; ++i)
        engine::Log::info(std::string(1, static_cast<char>('A' + i)) + ":" + std::to_string(can_alphabet[size_t(i)]));
    // The counts are refreshed in every mode, but only easy mode passes them on to the assist
    // label.
    if (!DataBase::GameMode_Easy) return;
    if (auto* label = engine().find("CanWordText"))
        if (auto* assist = label->getComponent<CanWordController>()) {
            assist->CopyCanAlphabet(can_alphabet);
            assist->CopyCanPieces(blocks.pieces);
        }
}
