/*
 * Turns the pages by removal: awake readies the counter, the pause and the set for the player's
 * language, and each NextButton call raises page_no and hides the page just left. There is no way
 * back, since no page is shown again.
 */
#include "screens/settings/how_to_play_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "popups/popup.h"
#include "state/data_base.h"

void HowToPlayController::awake() {
    page_no = 1;
    showPageNumber();
    DataBase::bGamePause = true;
    if (auto* popup = getComponent<Brisel::Popup>()) popup->holdsGamePause = true;
    nextButton_ = gameObject().findChild(kNextButtonName);
    if (engine::GameObject* hidden = (DataBase::LangJapanese ? EngObject : JapObject).get()) hidden->setActive(false);
}

void HowToPlayController::NextButton() {
    // The button is gone on the last page; a late call must not count past it.
    if (page_no >= kLastPage) return;
    ++page_no;
    showPageNumber();
    const bool japanese = DataBase::LangJapanese;
    engine::GameObject* set = (japanese ? JapObject : EngObject).get();
    // page_no is already raised here, so the page to hide is one lower: the first press makes it 2
    // and hides "PlayJap1" or "PlayEng1".
    const std::string top = std::string(japanese ? "PlayJap" : "PlayEng") + std::to_string(page_no - 1);
    if (engine::GameObject* page = set ? set->findChild(top) : nullptr) page->setActive(false);
    if (page_no == kLastPage)
        if (engine::GameObject* button = nextButton_.get()) button->setActive(false);
}

void HowToPlayController::showPageNumber() {
    if (engine::Text* label = pagenotext.get()) label->setText(std::to_string(page_no) + "/" + std::to_string(kLastPage));
}
