// PuzzleMain: the tap rule, the word judgement, the word button and its colours.
#include <algorithm>

#include "dictionary/word_rule.h"
#include "effects/block_feel.h"
#include "engine/core/engine.h"
#include "engine/render/color.h"
#include "stage/puzzle_main.h"
#include "stage/stage_view.h"
#include "stage/stage_wiring.h"
#include "state/data_base.h"
#include "state/review_session.h"

namespace {

bool contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void PuzzleMain::showWord() {
    if (auto* button = EigoButton.get()) stage_view::setCaption(*button, EigoText);
}

// Handles both directions of a tap: a selected block is taken back, an unselected one is appended.
// Both end in EigoJudgement, so the button state follows the text after each change.
void PuzzleMain::TapBlockRule(BlockData& block) {
    if (block.blockType != BlockType::ALPHABET) return;  // animals cannot be selected

    if (block.Selected) {
        // only the last letter can be taken back
        BlockData* last = PuzzleDataList.empty() ? nullptr : PuzzleDataList.back().get();
        // Blocks are compared by cell. A tap on an earlier letter, or a last handle that no longer
        // resolves, changes nothing.
        if (!last || last->X != block.X || last->Y != block.Y) return;
        stage_view::playOwnSound(block.gameObject());
        last->ChangeBlock(false, false);
        if (auto* feel = last->getComponent<BlockFeel>()) feel->dropBack();
        // The block leaves the list before the new judgement, which would otherwise mark it as
        // selected again. The text shrinks by the block's own length: "CAQU" without "QU" is "CA".
        PuzzleDataList.pop_back();
        // the block's whole text goes: "QU" is one block
        EigoText.resize(EigoText.size() - std::min(EigoText.size(), block.Alphabet.size()));
        showWord();
        // What remains may be a word itself, so it is judged afresh; the call also sets btnFlg and
        // the button's colours.
        EigoJudgement();
        return;
    }

    if (block.Y < ActiveBlockHeight) return;  // still under ground

    stage_view::playOwnSound(block.gameObject());
    // Must be in the list before EigoJudgement runs, since that call marks the blocks through this
    // list.
    PuzzleDataList.emplace_back(&block);
    block.TapBlock();
    if (auto* feel = block.getComponent<BlockFeel>()) feel->pop();
    EigoText += block.Alphabet;
    showWord();
    if (EigoJudgement()) {
        btnFlg = ButtonFlg::EIGO;
        SelectEigoChange();
    } else {
        btnFlg = ButtonFlg::PRESSED;
    }
    ButtonColorChange(EigoButton.get());
}

// Judges EigoText and brings the blocks, button state and colours in line with the result. On
// success, Word_item_id and TransEigoText describe the accepted word for PressEigoButton to store.
bool PuzzleMain::EigoJudgement() {
    std::string candidate;
    auto lookUp = [&](const std::string& form) {
        // Without a dictionary the table is empty, so every lookup reports no match.
        DataTable rows = sqlDB ? sqlDB->byWord(form) : DataTable{};
        // Reset on each lookup, so an id found for one form does not carry over to the next. With
        // rows of ids 12 and 40 the result is 40; a row without an id gives 0.
        DataBase::Word_item_id = 0;
        for (const auto& row : rows.Rows) {  // several rows of one spelling: the last one counts
            DataBase::Word_item_id = row.getInt("item_id").value_or(0);
            candidate = row.getText("word").value_or(form);
        }
        return !rows.Rows.empty();
    };

    if (WordRule::judge(EigoText, ignore_word, lookUp)) {
        btnFlg = ButtonFlg::EIGO;
        for (auto& b : PuzzleDataList)
            if (auto* block = b.get()) block->ChangeBlock(true, true);
        SelectEigoChange();
        TransEigoText = candidate;
        for (auto& b : PuzzleDataList)
            if (auto* block = b.get()) stage_wiring::setLetterPulse(*block, true);
        ButtonColorChange(EigoButton.get());
        return true;
    }

    if (!EigoText.empty()) {
        // A lookup may have found an id although the rule refused the text, so it is dropped here.
        DataBase::Word_item_id = 0;
        btnFlg = ButtonFlg::PRESSED;
        for (auto& b : PuzzleDataList)
            if (auto* block = b.get()) {
                block->ChangeBlock(true, false);
                stage_wiring::setLetterPulse(*block, false);
            }
    } else {
        // Reached when the last letter has been taken back: no text means the neutral button, not
        // the cancel state.
        btnFlg = ButtonFlg::NORMAL;
    }
    ButtonColorChange(EigoButton.get());
    return false;
}

void PuzzleMain::SelectEigoChange() {
    for (int x = 0; x < PuzzleData.width(); ++x)
        for (int y = 0; y < PuzzleData.height(); ++y)
            if (auto* block = PuzzleData(x, y).get(); block && block->Selected) block->ChangeBlock(true, true);
}

// Resets only the blocks on the board. The text and PuzzleDataList are left to the caller.
void PuzzleMain::SelectAllCanceled() {
    for (int x = 0; x < PuzzleData.width(); ++x)
        for (int y = 0; y < PuzzleData.height(); ++y)
            if (auto* block = PuzzleData(x, y).get(); block && block->Selected) block->ChangeBlock(false, false);
}

// Paints the button from btnFlg, so the flag must be set before the call. A null button skips the
// painting, but the gate at the end is still set.
void PuzzleMain::ButtonColorChange(engine::GameObject* button) {
    using engine::Color;
    constexpr float grey = 200.0f / 255.0f;
    const bool word = btnFlg == ButtonFlg::EIGO;
    if (button) {
        switch (btnFlg) {
            case ButtonFlg::NORMAL:
                stage_view::setButtonColors(*button, Color::white(), Color::white(), {grey, grey, grey, 1},
                                            {grey, grey, grey, 1});
                break;
            case ButtonFlg::PRESSED:
                stage_view::setButtonColors(*button, {1, 0.2f, 0.6f, 1}, {1, 0.2f, 0.6f, 1}, {0.8f, 0, 0, 1},
                                            {0.8f, 0, 0, 1});
                break;
            case ButtonFlg::EIGO: {
                const Color yellow{1, 1, 0.6f, 1};
                stage_view::setButtonColors(*button, yellow, yellow, yellow, yellow);
                break;
            }
        }
        // Called for every state, so leaving the word state also turns the pulse off.
        stage_wiring::setButtonPulse(*button, word);
    }
    if (word) isRunning = true;  // the break's clean-up waits on this gate
}

// What a press does depends on btnFlg: it submits a judged word, cancels a selection that is no
// word, or does nothing.
void PuzzleMain::PressEigoButton() {
    switch (btnFlg) {
        case ButtonFlg::EIGO: {
            // Accepted once: a second press while the word breaks would score it twice.
            if (GameFlg != GameLoopFlg::PlayNow) return;
            playClip("SOUND/SE/Harp");
            // Hands control to TranslateStep and makes the check above refuse further presses.
            GameFlg = GameLoopFlg::Translate;
            if (popups.openTranslation) {
                // The popup may close after the stage is gone; the callback then resolves to null
                // and does nothing.
                engine::Handle<PuzzleMain> self(this);
                popups.openTranslation(gameObject(), [self] {
                    if (auto* stage = self.get()) stage->bTransWindowFlg = false;
                });
            }
            bTransWindowFlg = true;
            const int32_t id = DataBase::Word_item_id;
            // Has to be worked out before the id is appended below, or every word would find
            // itself in the list and never count as new.
            DataBase::Word_new_flg = !contains(DataBase::WordIDList, id) && !contains(DataBase::WordIDAddList, id);
            DataBase::WordIDAddList.push_back(id);
            DataBase::WordStrAddList.push_back(TransEigoText);
            // a due word of a review counts as reviewed, stored at once
            if (ReviewSession::wordMade(id) && StatusData) StatusData->ReviewWordFound();
            // These three values hand the word to ScoreFunction, which charges the move and resets
            // the flag and the count. bScoreOutputNow also holds back the clear banner while it is
            // set.
            DataBase::bScoreOutputFlg = true;
            DataBase::bScoreOutputNow = true;
            // Counts letters, not blocks: "QUIZ" gives 4, though "QU" is a single block.
            DataBase::score_count = static_cast<int32_t>(EigoText.size());
            break;
        }
        case ButtonFlg::PRESSED:
            if (!soundCancel.empty()) playClip(soundCancel);
            EigoText.clear();
            showWord();
            // Finds the blocks by their Selected flag on the board, so it does not depend on the
            // list that is cleared below.
            SelectAllCanceled();
            btnFlg = ButtonFlg::NORMAL;
            ButtonColorChange(EigoButton.get());
            PuzzleDataList.clear();
            break;
        case ButtonFlg::NORMAL: break;
    }
}

void PuzzleMain::playClip(std::string_view path) { stage_view::playClip(gameObject(), path); }
