/*
 * Fills one row of the word book list from a word. UpdateContent takes an entry holding an index
 * into DataBase::WordDataList, checks it against the list as it is now, and passes the word on to
 * fillWordBookRow. That function writes the texts and badge into the row's named children, then
 * leaves the word's id and index on the row's CellItem.
 */
#include "screens/word_book_row.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "screens/cell_item.h"
#include "screens/word_book_controller.h"
#include "state/data_base.h"

namespace {

// A missing child or one without a Text is passed over silently. An unchanged text is not set
// again.
void setChildText(engine::GameObject& row, const char* name, std::string text) {
    engine::GameObject* child = row.findChild(name);
    auto* label = child ? child->getComponent<engine::Text>() : nullptr;
    if (label && label->text() != text) label->setText(std::move(text));
}

}  // namespace

WordBookRowContent WordBookRowContent::of(const Word& word) {
    return {word.word, WordBookController::dateText(word), word.badge};
}

void fillWordBookRow(engine::GameObject& row, const Word& word, int32_t array_no) {
    if (row.name() != WordBookController::kRowName) row.setName(WordBookController::kRowName);
    WordBookRowContent content = WordBookRowContent::of(word);
    setChildText(row, "EngWordText", std::move(content.word));
    setChildText(row, "DateText", std::move(content.date));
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
    // The negative test must come first: cast to size_t, -1 would become a huge number.
    if (entry.array_no < 0 || static_cast<size_t>(entry.array_no) >= words.size()) {
        gameObject().setActive(false);  // the book was reloaded behind the list
        return;
    }
    fillWordBookRow(gameObject(), words[static_cast<size_t>(entry.array_no)], entry.array_no);
}
