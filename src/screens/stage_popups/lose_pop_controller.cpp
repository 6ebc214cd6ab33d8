/*
 * Fills the labels once from two sources: reason and rescue count come from the stage's status,
 * the words from the lists behind stage_words. Without a status only the words are written.
 */
#include "screens/stage_popups/lose_pop_controller.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "screens/stage_popups/stage_words.h"
#include "stage/puzzle_main.h"
#include "state/texts.h"

void LosePopController::awake() {
    const StageStatus* status = nullptr;
    if (engine::GameObject* root = engine().find("GameRoot", true))
        if (auto* stage = root->getComponent<PuzzleMain>()) status = stage->StatusData.get();
    if (status) {
        // Time counts as the cause only with moves left: at 0 seconds and 0 moves the reason is no
        // moves.
        const bool timeUp = status->timeflg && !(status->currentTime > 0) && status->Hand > 0;
        if (auto* t = ReasonText.get()) t->setText(texts::get(timeUp ? TextId::LostTimeUp : TextId::LostNoMoves));
        const int rescued = status->Animal1OK + status->Animal2OK + status->Animal3OK;
        if (auto* t = RescuedText.get())
            t->setText(texts::format(TextId::RescuedCount,
                                     {std::to_string(rescued), std::to_string(rescued + status->AnimalSum)}));
    }
    if (auto* t = WordsText.get()) t->setText(stage_words::lines(kWordLines));
}
