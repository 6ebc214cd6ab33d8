#include "screens/word_book_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/cell_item.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/settings_flush.h"
#include "state/texts.h"

namespace {

void setChildText(engine::GameObject& row, const char* name, std::string text) {
    engine::GameObject* child = row.findChild(name);
    auto* label = child ? child->getComponent<engine::Text>() : nullptr;
    if (label) label->setText(std::move(text));
}

}  // namespace

std::string WordBookController::dateText(const Word& word) {
    return texts::format(TextId::WordDate, {word.savetime, std::to_string(word.count)});
}

void WordBookController::start() { buildFullList(); }

void WordBookController::UnreadToggleChange() {
    auto* toggle = UnreadToggle.get();
    if (toggle && toggle->isOn())
        UnreadToggleOn();
    else
        UnreadToggleOff();
}

void WordBookController::UnreadToggleOn() {
    destroyRows();
    loadBook();
    const auto& words = DataBase::WordDataList;
    size_t slot = 0;
    for (size_t j = 0; j < words.size(); ++j)
        if (words[j].badge) ItemWord[slot++] = makeRow(words[j], static_cast<int>(j));
}

void WordBookController::UnreadToggleOff() {
    destroyRows();
    buildFullList();
}

void WordBookController::buildFullList() {
    loadBook();
    const auto& words = DataBase::WordDataList;
    for (size_t i = 0; i < words.size(); ++i) ItemWord[i] = makeRow(words[i], static_cast<int>(i));
}

void WordBookController::loadBook() {
    SaveDataBase::loadData();
    ItemWord.assign(DataBase::WordDataList.size(), {});
    if (auto* count = WordCountText.get()) count->setText(std::to_string(DataBase::WordDataList.size()));
    if (DataBase::NewWordBook) {
        DataBase::NewWordBook = false;
        if (auto* mark = engine().find("NewIcon")) mark->setActive(false);
        SaveDataBase::SetBool(SaveDataBase::SAVE_NEW_WORDBOOK, DataBase::NewWordBook);
        SettingsFlush::request(engine());
    }
}

void WordBookController::destroyRows() {
    for (auto& row : ItemWord)
        if (auto* r = row.get()) {
            r->setActive(false);  // out of the layout and of find at once; the object goes at the frame's end
            r->destroy();
        }
    ItemWord.clear();
}

engine::GameObject* WordBookController::makeRow(const Word& word, int array_no) {
    engine::GameObject* row = engine().instantiate(cellPrefab, contentsTransform.get(), {0, 0, 0});
    if (!row) return nullptr;
    row->setName(kRowName);
    row->transform().setLocalRotation(0);
    setChildText(*row, "EngWordText", word.word);
    setChildText(*row, "DateText", dateText(word));
    if (!word.badge)
        if (auto* badge = row->findChild("Badge")) badge->setActive(false);
    if (auto* cell = row->getComponent<CellItem>()) {
        cell->word_id = word.item_id;
        cell->array_no = array_no;
    } else {
        engine::Log::error("word book: the row template has no CellItem; its rows cannot open a word");
    }
    return row;
}
