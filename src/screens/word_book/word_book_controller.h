#pragma once
// WordBookController: the word book screen. On its first frame it lists
// every word of the stored word book, in stored order (newest first); the
// unread toggle narrows the list to the words whose unread mark is set.
// WordCountText always shows the number of all words. Showing the book clears
// the "new words" mark of the level select and stores that.
//
// The list is a recycling view (WordBookList): only the rows in sight exist,
// each a copy of the cell template named "ItemWord" with the children
// "EngWordText", "DateText" ("3回・12/25" / "3 times · Dec 25"), "MeaningText",
// "Badge" (shown while unread) and "SpeakButton", and a CellItem that knows
// its word. A new list starts at its top and reuses the rows there are.
//
// Letters typed (the keyboard or the on-screen letter row) narrow the list to
// the words that start with them; the sort button goes newest → most made →
// A–Z; the export button writes the book as CSV into the documents folder and
// says where. An empty book shows EmptyBook (a picture and one line).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "screens/word_book/word_book_filter.h"
#include "screens/word_book/word_book_row.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine
class Word;
class WordBookList;

class WordBookController : public engine::Component {
public:
    static constexpr const char* kRowName = "ItemWord";

    engine::Template cellPrefab;                    // one list row
    engine::Handle<engine::Text> WordCountText;     // the number of words in the word book
    int wordCountSize_ = 0;                         // its laid-out font size
    engine::Handle<engine::Toggle> UnreadToggle;    // list only unread words when on
    engine::ObjectHandle contentsTransform;         // the scroll view's content; rows are its children
    engine::Handle<WordBookList> list;              // the recycling list on the scroll view
    engine::Handle<engine::Text> SearchText;        // the letters typed, or a hint
    engine::Handle<engine::Text> SortText;          // the order shown
    engine::Handle<engine::Text> ExportText;        // where the last export went
    engine::ObjectHandle EmptyBook;                 // shown while the book holds no word

    void UnreadToggleChange();
    void UnreadToggleOn();
    void UnreadToggleOff();

    void TypeLetter(char letter);  // 'A'..'Z' or 'a'..'z'
    void EraseLetter();
    void ClearSearch();
    void NextSort();
    void SetSort(WordBookFilter::Sort sort);
    // Writes the book into the documents folder; the path written, or empty on failure.
    std::string ExportBook();

    const std::string& search() const { return search_; }
    WordBookFilter::Sort sort() const { return sort_; }
    bool unreadOnly() const { return unreadOnly_; }

    // The entries listed, in order (all words, or the unread ones).
    const std::vector<WordBookEntry>& entries() const;
    // The rows in sight that show a word, top first.
    std::vector<engine::GameObject*> ItemWord() const;

    // "Date:" + savetime + " Count:" + count.
    static std::string dateText(const Word& word);

protected:
    void start() override;
    void update() override;

private:
    void refresh();
    void showSearch();
    std::string search_;
    WordBookFilter::Sort sort_ = WordBookFilter::Sort::Newest;
    bool unreadOnly_ = false;

    // Loads the book, shows the count, clears the new-words mark.
    void loadBook();
    void show(std::vector<WordBookEntry> entries);
};
