#pragma once
// WordBookController: the word book screen. On its first frame it lists
// every word of the stored word book, in stored order (newest first); the
// unread toggle narrows the list to the words whose unread mark is set.
// WordCountText always shows the number of all words. Showing the book clears
// the "new words" mark of the level select and stores that.
//
// The list is a recycling view (WordBookList): only the rows in sight exist,
// each a copy of the cell template named "ItemWord" with the children
// "EngWordText", "DateText" (Date:<savetime> Count:<count>) and "Badge"
// (shown while unread), and a CellItem that knows its word. A new list starts
// at its top and reuses the rows there are.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "screens/word_book_row.h"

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
    engine::Handle<engine::Toggle> UnreadToggle;    // list only unread words when on
    engine::ObjectHandle contentsTransform;         // the scroll view's content; rows are its children
    engine::Handle<WordBookList> list;              // the recycling list on the scroll view

    void UnreadToggleChange();
    void UnreadToggleOn();
    void UnreadToggleOff();

    // The entries listed, in order (all words, or the unread ones).
    const std::vector<WordBookEntry>& entries() const;
    // The rows in sight that show a word, top first.
    std::vector<engine::GameObject*> ItemWord() const;

    // "Date:" + savetime + " Count:" + count.
    static std::string dateText(const Word& word);

protected:
    void start() override;

private:
    // Loads the book, shows the count, clears the new-words mark.
    void loadBook();
    void show(std::vector<WordBookEntry> entries);
};
