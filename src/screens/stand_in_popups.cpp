/*
 * Two popups that do their work once, in awake: one raises the game's pause flag, the other looks
 * up a dictionary row and writes it into two child labels.
 */
#include "screens/stand_in_popups.h"

#include "dictionary/dictionary_queries.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "state/data_base.h"

namespace {

void setText(engine::GameObject& root, const char* child, const std::string& text) {
    // A missing child, or one without a Text, is skipped.
    if (auto* object = root.findChild(child))
        if (auto* label = object->getComponent<engine::Text>()) label->setText(text);
}

}  // namespace

void StandInHowToPlay::awake() {
    DataBase::bGamePause = true;
    holdsGamePause = true;
}

void StandInTranslation::awake() {
    // Both stay empty when the id has no row or the dictionary throws, so the labels are then
    // blanked.
    std::string word, meaning;
    try {
        SqliteDatabase db(DictionaryQueries::kFileName);
        DataTable table = DictionaryQueries::byId(db, DataBase::Word_item_id);
        if (!table.Rows.empty()) {
            word = table.Rows.front().getText("word").value_or("");
            meaning = table.Rows.front().getText("mean").value_or("");
        }
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("translation: the dictionary cannot be read: ") + e.what());
    }
    setText(gameObject(), "EngText", word);
    setText(gameObject(), "JapText", meaning);
}
