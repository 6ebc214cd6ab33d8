#pragma once
// WordBookController: the word book screen. On its first frame it lists
// every word of the stored word book as a row under contentsTransform, in
// stored order (newest first); the unread toggle narrows the list to the
// words whose unread mark is set. WordCountText always shows the number of
// all words. Showing the book clears the "new words" mark of the level
// select and stores that.
//
// Each row is a copy of the cell template named "ItemWord" with the children
// "EngWordText", "DateText" (Date:<savetime> Count:<count>) and "Badge"
// (shown while unread), and a CellItem that knows its word.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
class Word;

class WordBookController : public engine::Component {
public:
    static constexpr const char* kRowName = "ItemWord";

    engine::Template cellPrefab;                    // one list row
    engine::Handle<engine::Text> WordCountText;     // the number of words in the word book
    engine::Handle<engine::Toggle> UnreadToggle;    // list only unread words when on
    engine::ObjectHandle contentsTransform;         // the scroll view's content; rows are its children
    std::vector<engine::ObjectHandle> ItemWord;     // one slot per word; the rows shown from slot 0 on

    void UnreadToggleChange();
    void UnreadToggleOn();
    void UnreadToggleOff();

    // "Date:" + savetime + " Count:" + count.
    static std::string dateText(const Word& word);

protected:
    void start() override;

private:
    // Loads the book, sizes ItemWord, shows the count, clears the new-words mark.
    void loadBook();
    void buildFullList();
    void destroyRows();
    engine::GameObject* makeRow(const Word& word, int array_no);
};
