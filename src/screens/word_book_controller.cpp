/*
 * Runs a word book screen whose only filter is the unread toggle. Each toggle change reloads the
 * book from storage, builds a new list of indices into DataBase::WordDataList and hands it to the
 * recycling list, which starts again at its top.
 */
#include "screens/word_book_controller.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/word_book_list.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/settings_flush.h"
#include "state/texts.h"

std::string WordBookController::dateText(const Word& word) {
    // The saved time goes in as stored, followed by the count.
    return texts::format(TextId::WordDate, {word.savetime, std::to_string(word.count)});
}

void WordBookController::start() { UnreadToggleOff(); }

void WordBookController::UnreadToggleChange() {
    auto* toggle = UnreadToggle.get();
    // Without a toggle the screen lists all words.
    if (toggle && toggle->isOn())
        UnreadToggleOn();
    else
        UnreadToggleOff();
}

void WordBookController::UnreadToggleOn() {
    loadBook();
    const auto& words = DataBase::WordDataList;
    std::vector<WordBookEntry> unread;
    // Stores positions in the full book, not in the unread subset: if only words 0 and 3 are
    // unread, the entries are 0 and 3.
    for (size_t j = 0; j < words.size(); ++j)
        if (words[j].badge) unread.push_back({static_cast<int32_t>(j)});
    show(std::move(unread));
}

void WordBookController::UnreadToggleOff() {
    loadBook();
    // Sized after loadBook(), so there is one entry for each word just loaded.
    std::vector<WordBookEntry> all(DataBase::WordDataList.size());
    for (size_t i = 0; i < all.size(); ++i) all[i].array_no = static_cast<int32_t>(i);
    show(std::move(all));
}

const std::vector<WordBookEntry>& WordBookController::entries() const {
    // Gives the returned reference something to refer to when there is no list.
    static const std::vector<WordBookEntry> none;
    const WordBookList* shown = list.get();
    return shown ? shown->tableData : none;
}

std::vector<engine::GameObject*> WordBookController::ItemWord() const {
    WordBookList* shown = list.get();
    return shown ? shown->shownRows() : std::vector<engine::GameObject*>{};
}

void WordBookController::loadBook() {
    SaveDataBase::loadData();
    if (auto* count = WordCountText.get()) count->setText(std::to_string(DataBase::WordDataList.size()));
    // Clears the mark in memory, on screen and in the settings, and does so only while it is set,
    // so other loads request no flush.
    if (DataBase::NewWordBook) {
        DataBase::NewWordBook = false;
        if (auto* mark = engine().find("NewIcon")) mark->setActive(false);
        SaveDataBase::SetBool(SaveDataBase::SAVE_NEW_WORDBOOK, DataBase::NewWordBook);
        SettingsFlush::request(engine());
    }
}

void WordBookController::show(std::vector<WordBookEntry> entries) {
    WordBookList* shown = list.get();
    if (!shown) {
        engine::Log::error("word book: the screen has no list to show its words in");
        return;
    }
    shown->ShowEntries(std::move(entries));
}
