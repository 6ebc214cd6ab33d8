/*
 * Turns the keys pressed in a frame into the actions a touch would cause: letters and Backspace
 * tap blocks through PuzzleMain, Enter and Escape press on-screen buttons found by name. It needs
 * a PuzzleMain on the same object and ignores keys until the board is ready.
 */
#include "stage/keyboard_play.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "stage/block_data.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

namespace {

// The cast to unsigned char keeps toupper defined for bytes above 127, such as those of UTF-8
// text.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

BlockData* KeyboardPlay::blockForLetter(PuzzleMain& stage, char letter) {
    // A block is picked by the first letter of its text, in either case: Q picks "QU".
    for (int y = stage.ActiveBlockHeight; y < stage.rowLength; ++y) {
        for (int x = 0; x < stage.columnLength; ++x) {
            // Selected blocks are passed over, so typing a letter twice looks for a second block.
            BlockData* block = stage.PuzzleData(x, y).get();
            if (block && block->blockType == BlockType::ALPHABET && !block->Selected && !block->Alphabet.empty() &&
                upper(block->Alphabet[0]) == upper(letter))
                return block;
        }
    }
    return nullptr;
}

bool KeyboardPlay::boardTakesKeys(const PuzzleMain& stage) const {
    return stage.GameFlg == GameLoopFlg::PlayNow && !stage.bTransWindowFlg && !DataBase::bGamePause;
}

void KeyboardPlay::pressButton(const char* name) {
    engine::GameObject* object = engine().find(name);
    if (!object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->press();
}

void KeyboardPlay::update() {
    const auto& keys = engine().input().keysThisFrame();
    if (keys.empty()) return;
    auto* stage = gameObject().getComponent<PuzzleMain>();
    if (!stage || !stage->boardReady()) return;
    for (const auto& key : keys) {
        switch (key.key) {
            case engine::Key::Letter:
                // Tested again for each key, since an earlier key of the same frame may have
                // changed the stage's state.
                if (!boardTakesKeys(*stage)) break;
                if (BlockData* block = blockForLetter(*stage, key.letter)) stage->TapBlockRule(*block);
                break;
            case engine::Key::Backspace:
                if (!boardTakesKeys(*stage) || stage->PuzzleDataList.empty()) break;
                if (BlockData* last = stage->PuzzleDataList.back().get()) stage->TapBlockRule(*last);
                break;
            case engine::Key::Enter:
                if (boardTakesKeys(*stage)) pressButton("EigoButton");
                break;
            case engine::Key::Escape:
                // Escape has a looser gate than the other keys: it also works while blocks fall.
                if (stage->GameFlg != GameLoopFlg::PlayEnd && !DataBase::bGamePause) pressButton("PauseButton");
                break;
        }
    }
}
