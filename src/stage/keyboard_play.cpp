#include "stage/keyboard_play.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "stage/block_data.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

BlockData* KeyboardPlay::blockForLetter(PuzzleMain& stage, char letter) {
    const std::string wanted(1, letter);
    for (int y = stage.ActiveBlockHeight; y < stage.rowLength; ++y) {
        for (int x = 0; x < stage.columnLength; ++x) {
            BlockData* block = stage.PuzzleData(x, y).get();
            if (block && block->blockType == BlockType::ALPHABET && !block->Selected && block->Alphabet == wanted)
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
                if (stage->GameFlg != GameLoopFlg::PlayEnd && !DataBase::bGamePause) pressButton("PauseButton");
                break;
        }
    }
}
