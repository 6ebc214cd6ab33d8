/*
 * Rebuilds the prompt every frame from the current review and writes the label only when the text
 * differs. That comparison picks up finds, a change of language and the end of a review without
 * any event.
 */
#include "screens/stage_popups/review_prompt.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "state/data_base.h"
#include "state/review_session.h"
#include "state/texts.h"

std::string ReviewPrompt::textFor(bool japanese) {
    const ReviewStage* review = ReviewSession::current();
    if (!review) return {};
    std::string list;
    for (const ReviewWord& w : review->words) {
        if (!list.empty()) list += japanese ? "・" : ", ";
        list += (w.found ? "○" : "") + w.gloss;
    }
    return texts::format(TextId::ReviewPrompt, japanese, {list});
}

void ReviewPrompt::update() {
    const std::string text = textFor(DataBase::LangJapanese);
    if (text == shown_) return;
    shown_ = text;
    if (auto* label = gameObject().getComponent<engine::Text>()) label->setText(text);
}
