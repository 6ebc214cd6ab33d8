/*
 * Places the word book's recycled rows after a new set of entries or a jump to an index. Both go
 * through reseat(), which moves the content, gives the first live cell its entry and position, and
 * lets the base class lay out the rest from there.
 */
#include "screens/word_book/word_book_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

void WordBookList::ShowEntries(std::vector<WordBookEntry> entries) {
    tableData = std::move(entries);
    reseat(0);
}

void WordBookList::ScrollToIndex(int index) {
    UpdateContentSize();
    // With padding 10, row height 180 and spacing 20, index 3 gives 610; a negative index counts
    // as 0.
    const float top = padding.top + static_cast<float>(std::max(index, 0)) * (rowHeight + spacingHeight);
    reseat(top);
}

void WordBookList::RefreshRows() {
    for (auto& cell : cells)
        if (Cell* c = cell.get()) UpdateCellForIndex(*c, c->DataIndex);
}

void WordBookList::reseat(float contentY) {
    engine::ScrollRect& scroll = CachedScrollRect();
    scroll.stopMovement();
    // The size must be current before the scroll range is worked out from it.
    UpdateContentSize();
    engine::RectTransform& content = *scroll.content();
    // A content shorter than the view gives 0, which pins the list to its top.
    const float hidden = std::max(0.0f, content.size().y - CachedRectTransform().size().y);
    content.setAnchoredPosition({content.anchoredPosition().x, std::clamp(contentY, 0.0f, hidden)});
    UpdateVisibleRect();
    if (!cells.empty()) {
        // The first row reaching into the region takes the first live cell; the
        // others follow it in UpdateContents.
        const float pitch = rowHeight + spacingHeight;
        const float reach = -visibleRect.y - padding.top - rowHeight;
        // Finds the first row whose bottom reaches the region. With visibleRect.y -500, no
        // padding, height 180 and spacing 20, reach is 320 and 320 / 200 rounds up to 2; row 1
        // ends at 380, row 2 at 580.
        int first = pitch > 0 ? static_cast<int>(std::ceil(reach / pitch)) : 0;
        first = std::clamp(first, 0, std::max(0, static_cast<int>(tableData.size()) - 1));
        Cell& front = *cells.front();
        front.DataIndex = first;
        front.SetTop({0, -padding.top - static_cast<float>(first) * pitch});
    }
    UpdateContents();
}

std::vector<engine::GameObject*> WordBookList::shownRows() {
    std::vector<engine::GameObject*> rows;
    for (auto& cell : cells)
        if (Cell* c = cell.get(); c && c->gameObject().activeSelf() && !c->gameObject().destroyQueued())
            rows.push_back(&c->gameObject());
    return rows;
}

engine::GameObject* WordBookList::rowFor(int index) {
    for (auto& cell : cells)
        if (Cell* c = cell.get(); c && c->DataIndex == index && c->gameObject().activeSelf()) return &c->gameObject();
    return nullptr;
}
