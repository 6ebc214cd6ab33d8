#include "screens/word_book/cell_item.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/settings_flush.h"
#include "state/well_known_names.h"

void CellItem::awake() {
    // Close2 of the popup reads it: outside the stage it fades the background.
    DataBase::SceneName = engine().scenes().activeScene().name();
    if (auto* object = engine().find(names::kCanvas, true)) m_canvas = object->getComponent<engine::Canvas>();
}

void CellItem::OpenPopup() {
    DataBase::Word_item_id = word_id;
    // The new-word mark belongs to a word just made in a stage; a word looked
    // up here is never one, whatever the last stage left in the flag.
    DataBase::Word_new_flg = false;
    if (engine::GameObject* copy = Brisel::copyPopupUnder(engine(), transPopupPrefab, m_canvas.get()))
        if (auto* popup = copy->getComponent<Brisel::Popup>()) popup->AddBackground2();
    clearUnreadMark();
}

void CellItem::clearUnreadMark() {
    auto& words = DataBase::WordDataList;
    if (array_no < 0 || static_cast<size_t>(array_no) >= words.size()) {
        engine::Log::error("word book row " + std::to_string(word_id) + ": array_no " + std::to_string(array_no) +
                           " is not in the loaded word book of " + std::to_string(words.size()) + " words");
        return;
    }
    Word& word = words[static_cast<size_t>(array_no)];
    if (!word.badge) return;
    word.badge = false;
    if (auto* badge = gameObject().findChild("Badge")) badge->setActive(false);
    SaveDataBase::saveBadgeOff(word_id);
    SettingsFlush::request(engine());
}
