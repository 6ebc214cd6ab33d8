#pragma once
// The word book's list: a recycling table view over the entries the book
// shows. Only the rows in the view plus a margin exist; the rows scrolled out
// are rebound to the entries scrolled in, so a book of any size costs the
// same per frame. Every row has the same height.
#include <vector>

#include "engine/core/game_object.h"
#include "screens/word_book/word_book_row.h"
#include "ui/table_view_controller.h"

class WordBookList : public TableViewController<WordBookEntry> {
public:
    float rowHeight = 180;

    float CellHeightAtIndex(int index) override {
        (void)index;
        return rowHeight;
    }

    // Shows `entries` from the top of the list, reusing the rows there are.
    void ShowEntries(std::vector<WordBookEntry> entries);
    // Moves the list so that the top of entry `index` lies at the view's top (as
    // far as the list goes) and binds the rows there at once, however far it is.
    void ScrollToIndex(int index);
    // Rebinds every live row to its entry again (after the words changed).
    void RefreshRows();

    // The live rows that show an entry, top first.
    std::vector<engine::GameObject*> shownRows();
    // The live row that shows entry `index`, or null when it is not in view.
    engine::GameObject* rowFor(int index);

private:
    void reseat(float contentY);
};
