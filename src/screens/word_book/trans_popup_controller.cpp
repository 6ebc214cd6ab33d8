/*
 * Shows one dictionary word: start fills the labels through fillTexts, sets the new-word mark,
 * then may have the word spoken. The id and the mark come from DataBase, so both must be set
 * before the first frame.
 */
#include "screens/word_book/trans_popup_controller.h"

#include <exception>
#include <optional>
#include <string>

#include "dictionary/dictionary_queries.h"
#include "dictionary/word_details.h"
#include "engine/core/scene.h"
#include "screens/word_book/speak_button.h"
#include "screens/word_book/speech.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "screens/word_book/meaning_format.h"
#include "state/data_base.h"
#include "state/well_known_names.h"
#include "screens/common/fit_text.h"

void TransPopupController::start() {
    // Must come before Speak, since it gives the speaker its word; an empty word is not spoken.
    fillTexts();
    if (auto* icon = NewIcon.get()) icon->setActive(DataBase::Word_new_flg);
    // a word just made in the stage is read aloud when the player asked for it
    if (auto* speaker = Speaker.get(); speaker && gameObject().scene().name() == names::kGameScene &&
                                      Speech::readAloud() && Speech::available())
        speaker->Speak();
}

void TransPopupController::fillTexts() {
    const int32_t id = DataBase::Word_item_id;
    DataTable table;
    // Declared outside the try so that the open database is still there for the IPA lookup below.
    std::optional<SqliteDatabase> db;
    try {
        db.emplace(DictionaryQueries::kFileName);
        table = DictionaryQueries::byId(*db, id);
    } catch (const std::exception& e) {
        engine::Log::warning("translation popup: the dictionary cannot be read (" + std::string(e.what()) +
                             "); the popup keeps its texts");
        return;
    }
    if (table.Rows.empty()) {
        engine::Log::warning("translation popup: the dictionary has no word with item_id " + std::to_string(id) +
                             "; the popup keeps its texts");
        return;
    }
    for (const DataRow& row : table.Rows) {
        const std::string word = row.getText("word").value_or("");
        if (auto* eng = EngText.get()) eng->setText(word);
        if (auto* ipa = IpaText.get()) {
            const std::string sound = WordDetails::ipaOf(*db, word);
            // Slashes are added only around a real entry, so a word without one shows nothing
            // rather than "//".
            ipa->setText(sound.empty() ? std::string() : "/" + sound + "/");
        }
        if (auto* speaker = Speaker.get()) speaker->word = word;
        if (auto* jap = JapText.get()) {
            // The size is remembered once, before any shrinking; read again on a later fill, it
            // would be the shrunken size and the text could never grow back.
            if (japTextSize_ <= 0) japTextSize_ = jap->fontSize();
            jap->setText(meaning_format::formatMeaning(row.getText("mean").value_or("")));
            // A long meaning shrinks to its area: it never runs under the Close button.
            fit_text::shrinkToFit(*jap, japTextSize_, kSmallestMeaningSize);
        }
    }
}
