/*
 * Builds what a row shows from a word and writes it into the row's children. The list binds a row
 * through UpdateContent(), which checks the entry's index and calls fillWordBookRow(); that gets
 * the texts from WordBookRowContent::of() and passes the word on to the speaker and the CellItem.
 */
#include "screens/word_book/word_book_row.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "screens/word_book/cell_item.h"
#include "screens/word_book/speak_button.h"
#include "screens/word_book/word_book_controller.h"
#include "screens/word_book/word_meanings.h"
#include "state/data_base.h"

namespace {

void setChildText(engine::GameObject& row, const char* name, std::string text) {
    engine::GameObject* child = row.findChild(name);
    auto* label = child ? child->getComponent<engine::Text>() : nullptr;
    // Unchanged text is not set again, and a missing child or label is passed over without a
    // message.
    if (label && label->text() != text) label->setText(std::move(text));
}

}  // namespace

WordBookRowContent WordBookRowContent::of(const Word& word) {
    return {word.word, WordBookController::dateText(word), ellipsised(WordMeanings::first(word.item_id), kMeaningWidth),
            word.badge};
}

// Keeps only the first line, then walks it by UTF-8 characters so that a cut never splits one in
// valid text. width must be at least 1.
std::string WordBookRowContent::ellipsised(const std::string& text, size_t width) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    size_t used = 0;
    for (size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The lead byte tells the length of the sequence; those of three or four bytes, such as
        // kana and kanji, count as 2 units.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const size_t units = bytes >= 3 ? 2 : 1;
        // One unit is held back for the "…". At width 40, 40 ASCII letters stay whole, while 41
        // become 39 and the "…".
        if (used + units > width - 1 && i + bytes < line.size()) return line.substr(0, i) + "…";
        used += units;
        i += bytes;
    }
    return line;
}

void fillWordBookRow(engine::GameObject& row, const Word& word, int32_t array_no) {
    if (row.name() != WordBookController::kRowName) row.setName(WordBookController::kRowName);
    WordBookRowContent content = WordBookRowContent::of(word);
    setChildText(row, "EngWordText", std::move(content.word));
    setChildText(row, "DateText", std::move(content.date));
    setChildText(row, "MeaningText", std::move(content.meaning));
    if (auto* speaker = row.findChild("SpeakButton"))
        if (auto* speak = speaker->getComponent<SpeakButton>()) speak->word = word.word;
    if (auto* badge = row.findChild("Badge")) badge->setActive(content.badge);
    if (auto* cell = row.getComponent<CellItem>()) {
        cell->word_id = word.item_id;
        cell->array_no = array_no;
    } else {
        engine::Log::error("word book: the row template has no CellItem; its rows cannot open a word");
    }
}

void WordBookRow::UpdateContent(const WordBookEntry& entry) {
    const auto& words = DataBase::WordDataList;
    // Entries are plain indices, so one kept from a longer book could lie past the end.
    if (entry.array_no < 0 || static_cast<size_t>(entry.array_no) >= words.size()) {
        gameObject().setActive(false);  // the book was reloaded behind the list
        return;
    }
    fillWordBookRow(gameObject(), words[static_cast<size_t>(entry.array_no)], entry.array_no);
}
