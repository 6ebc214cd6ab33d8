#pragma once
// One row of the word book: a recycled cell of the word book's list. When the
// list binds it to an entry, fillWordBookRow writes that word into it: the
// children "EngWordText", "DateText", "MeaningText", "Badge" (shown while
// unread) and the speaker "SpeakButton", the row's CellItem, and its name "ItemWord".
//
// What a row shows is decided in one place: WordBookRowContent is built from
// the word alone, the row shows it and the automation seam reports it.
#include <cstdint>
#include <string>

#include "ui/table_view_cell.h"

namespace engine {
class GameObject;
}
class Word;

// An entry of the word book's list: the word's index in DataBase::WordDataList.
struct WordBookEntry {
    int32_t array_no = 0;
};

struct WordBookRowContent {
    std::string word;  // "EngWordText"
    std::string date;     // "DateText": "3回・12/25" / "3 times · Dec 25"
    std::string meaning;  // "MeaningText": the first meaning, one line, cut with "…"
    bool badge = false;

    static WordBookRowContent of(const Word& word);
    // text cut to `width` units (a wide character counts 2) with "…" at its end when longer.
    static std::string ellipsised(const std::string& text, size_t width);
    static constexpr size_t kMeaningWidth = 40;
};

// Fills the row from the word; array_no is the word's index in DataBase::WordDataList.
void fillWordBookRow(engine::GameObject& row, const Word& word, int32_t array_no);

class WordBookRow : public TableViewCell<WordBookEntry> {
public:
    void UpdateContent(const WordBookEntry& entry) override;
};
