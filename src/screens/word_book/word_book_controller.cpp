/*
 * Runs the word book screen by turning typed letters, the unread toggle and the sort choice into
 * one filter state and handing the matching entries to the recycling list. The toggle handlers
 * load the book from storage before filtering, while letter and sort changes filter the words
 * already in DataBase::WordDataList. Entries are indices into that vector, so a reload has to be
 * followed by refresh(), or the rows could stand for other words. Export takes a path of its own
 * and ignores the filter state.
 */
#include "screens/word_book/word_book_controller.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/word_book/word_book_export.h"
#include "screens/word_book/word_book_list.h"
#include "state/data_base.h"
#include "state/review_schedule.h"
#include "state/save_data_base.h"
#include "state/settings_flush.h"
#include "state/texts.h"
#include "screens/common/count_label.h"

std::string WordBookController::dateText(const Word& word) {
    // A count of 0 takes the same text as counts above 1; both texts receive the count first and
    // the short day second.
    return texts::format(word.count == 1 ? TextId::WordDateOnce : TextId::WordDate,
                         {std::to_string(word.count), ReviewSchedule::shortDay(word.savetime, DataBase::LangJapanese)});
}

void WordBookController::start() {
    showSearch();
    SetSort(sort_);
    // SetSort only stores the order and writes its label; this call loads the book and fills the
    // list.
    UnreadToggleOff();
}

void WordBookController::update() {
    for (const engine::KeyEvent& key : engine().input().keysThisFrame()) {
        if (key.key == engine::Key::Letter) TypeLetter(key.letter);
        else if (key.key == engine::Key::Backspace) EraseLetter();
        else if (key.key == engine::Key::Escape) ClearSearch();
    }
}

void WordBookController::TypeLetter(char letter) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The test runs on the lowered letter, so 'Q' is added as 'q' while digits and punctuation are
    // dropped; the search stops growing at 24 letters.
    if (c < 'a' || c > 'z' || search_.size() >= 24) return;
    search_ += c;
    showSearch();
    refresh();
}

void WordBookController::EraseLetter() {
    // pop_back on an empty string is undefined, and a needless refresh would throw the list back
    // to its top.
    if (search_.empty()) return;
    search_.pop_back();
    showSearch();
    refresh();
}

void WordBookController::ClearSearch() {
    if (search_.empty()) return;
    search_.clear();
    showSearch();
    refresh();
}

void WordBookController::NextSort() {
    SetSort(WordBookFilter::next(sort_));
    refresh();
}

void WordBookController::SetSort(WordBookFilter::Sort sort) {
    sort_ = sort;
    // Indexed by the enum's value, so the names must keep the order Newest, MostMade, AToZ.
    static constexpr TextId kNames[] = {TextId::SortNewest, TextId::SortMostMade, TextId::SortAToZ};
    if (auto* t = SortText.get()) t->setText(texts::get(kNames[static_cast<int>(sort)]));
}

std::string WordBookController::ExportBook() {
    const std::filesystem::path file = WordBookExport::documentsFolder() / WordBookExport::kButtonFileName;
    std::string error;
    // Writes the whole stored book, whatever search, order or unread setting the list has.
    const bool ok = WordBookExport::write(file, error);
    if (!ok) engine::Log::error("word book: export failed: " + error);
    if (auto* t = ExportText.get())
        t->setText(ok ? texts::format(TextId::Exported, {file.string()}) : texts::format(TextId::ExportFailed, {error}));
    return ok ? file.string() : std::string();
}

void WordBookController::showSearch() {
    if (auto* t = SearchText.get()) t->setText(search_.empty() ? texts::get(TextId::SearchHint) : search_);
}

void WordBookController::refresh() {
    show(WordBookFilter::select(DataBase::WordDataList, unreadOnly_, search_, sort_));
}

void WordBookController::UnreadToggleChange() {
    auto* toggle = UnreadToggle.get();
    if (toggle && toggle->isOn())
        UnreadToggleOn();
    else
        UnreadToggleOff();
}

void WordBookController::UnreadToggleOn() {
    loadBook();
    unreadOnly_ = true;
    refresh();
}

void WordBookController::UnreadToggleOff() {
    loadBook();
    unreadOnly_ = false;
    refresh();
}

const std::vector<WordBookEntry>& WordBookController::entries() const {
    // The static empty vector lets a reference be returned even when there is no list.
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
    if (auto* count = WordCountText.get())
        count_label::write(*count, static_cast<long long>(DataBase::WordDataList.size()), wordCountSize_);
    // Tests the whole book, so a search without matches does not bring up EmptyBook.
    if (auto* empty = EmptyBook.get()) empty->setActive(DataBase::WordDataList.empty());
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
