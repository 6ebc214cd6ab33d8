#pragma once
// A vertical list view over rows of T that keeps only as many cell views alive
// as the visible part of its scroll view needs: cells that scroll out of sight
// are rebound to the rows that scroll in.
//
// Sections: settings and state · layout of the content · making and binding
// cells · reuse while scrolling.
//
// Content coordinates: y grows upwards; the rows are laid downwards from
// (0, -padding.top), each row's top at the previous row's bottom minus
// spacingHeight. The content is the scroll view's content rectangle, anchored
// and pivoted at its top, and the cells are its children, anchored at its top.
//
// Scene wiring: the scroll view on the same object, cellBase (a placed cell
// under the content, hidden on the first frame) and cellTemplate (the factory
// that builds the same tree: each live cell is a copy of it), paddings.
#include <cmath>
#include <iterator>
#include <list>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/render/rect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "ui/table_view_cell.h"
#include "ui/view_controller.h"

template <class T>
class TableViewController : public ViewController {
public:
    using Cell = TableViewCell<T>;

    // ---- settings and state ----
    std::vector<T> tableData;              // the rows; call UpdateContents after a change
    engine::Padding padding;               // above the first and below the last row
    float spacingHeight = 4;               // gap between rows
    engine::ObjectHandle cellBase;         // the placed template cell; its parent takes the copies
    engine::Template cellTemplate;         // builds a copy of cellBase
    engine::Padding visibleRectPadding;    // grows the visible region beyond the view
    std::list<engine::Handle<Cell>> cells; // live cells in display order, top first
    engine::Rect visibleRect;              // content coordinates: y is the top edge, h extends downwards
    engine::Vec2 prevScrollPos;            // the scroll position last seen

    virtual float CellHeightAtIndex(int index) {
        (void)index;
        return 0;
    }

    // The scroll view on this object, looked up on first use and kept (added when missing).
    engine::ScrollRect& CachedScrollRect() {
        if (engine::ScrollRect* scroll = cachedScrollRect_.get()) return *scroll;
        engine::ScrollRect* scroll = getComponent<engine::ScrollRect>();
        if (!scroll) scroll = &gameObject().template addComponent<engine::ScrollRect>();
        cachedScrollRect_ = scroll;
        return *scroll;
    }

    // ---- layout of the content ----

    void UpdateContents() {
        UpdateContentSize();
        UpdateVisibleRect();
        if (cells.empty()) {
            // The first row with its top or bottom edge inside the region starts the cells;
            // a row taller than the region, with both edges outside, is not found.
            engine::Vec2 p{0, -padding.top};
            for (int i = 0; i < rowCount(); ++i) {
                const engine::Vec2 n{p.x, p.y - CellHeightAtIndex(i)};
                if (inVisibleRange(p.y) || inVisibleRange(n.y)) {
                    if (Cell* cell = CreateCellForIndex(i)) cell->SetTop(p);
                    break;
                }
                p = {n.x, n.y - spacingHeight};
            }
        } else {
            auto it = cells.begin();
            Cell* previous = &**it;
            UpdateCellForIndex(*previous, previous->DataIndex);
            for (++it; it != cells.end(); ++it) {
                Cell& cell = **it;
                UpdateCellForIndex(cell, previous->DataIndex + 1);
                cell.SetTop(below(*previous));
                previous = &cell;
            }
        }
        FillVisibleRectWithCells();
        // The cells now match the scroll position: the next move is told from here (the
        // scroll view does not report the place it starts at, so the first move of a
        // fresh list would otherwise be taken for the wrong direction).
        prevScrollPos = CachedScrollRect().normalizedPosition();
    }

    void UpdateContentSize() {
        float height = 0;
        for (int i = 0; i < rowCount(); ++i) height += CellHeightAtIndex(i);
        if (rowCount() > 1) height += spacingHeight * static_cast<float>(rowCount() - 1);
        height += padding.top + padding.bottom;
        content().setSizeWithCurrentAnchors(1, height);
    }

    void UpdateVisibleRect() {
        const engine::Vec2 at = content().anchoredPosition();
        const engine::Vec2 view = CachedRectTransform().size();
        visibleRect.x = at.x + visibleRectPadding.left;
        visibleRect.y = visibleRectPadding.top - at.y;
        visibleRect.w = view.x + visibleRectPadding.left + visibleRectPadding.right;
        visibleRect.h = view.y + visibleRectPadding.top + visibleRectPadding.bottom;
    }

    // ---- making and binding cells ----

    // A copy of the template cell under cellBase's parent, bound to row `index` and
    // appended to `cells`. It is built there directly, so it keeps the template's
    // scale, size and edge offsets.
    Cell* CreateCellForIndex(int index) {
        engine::GameObject* base = cellBase.get();
        engine::GameObject* copy = engine().instantiate(cellTemplate, base ? base->parent() : nullptr);
        if (!copy) throw std::logic_error("the table view needs a cellTemplate that builds its cell");
        Cell* cell = copy->template getComponent<Cell>();
        if (!cell) {
            copy->destroy();
            throw std::logic_error("the table view's cellTemplate must carry a TableViewCell of the row type");
        }
        copy->setActive(true);
        UpdateCellForIndex(*cell, index);
        cells.push_back(cell);
        return cell;
    }

    // A row outside the data hides the cell; it stays in `cells` for later reuse.
    void UpdateCellForIndex(Cell& cell, int index) {
        cell.DataIndex = index;
        if (index >= 0 && index < rowCount()) {
            cell.gameObject().setActive(true);
            cell.UpdateContent(tableData[static_cast<std::size_t>(index)]);
            cell.SetHeight(CellHeightAtIndex(index));
        } else {
            cell.gameObject().setActive(false);
        }
    }

    // Adds cells below the last one until the region is covered or the rows end.
    void FillVisibleRectWithCells() {
        if (cells.empty()) return;
        Cell* last = &*cells.back();
        engine::Vec2 b = below(*last);
        while (last->DataIndex + 1 < rowCount() && b.y >= visibleBottom()) {
            Cell* cell = CreateCellForIndex(last->DataIndex + 1);
            if (!cell) return;
            cell->SetTop(b);
            last = cell;
            b = below(*last);
        }
    }

    // ---- reuse while scrolling ----

    // The scroll view's value-changed handler; y = 1 at the top of the list.
    void OnScrollPosChanged(engine::Vec2 scrollPos) {
        UpdateVisibleRect();
        ReuseCells(scrollPos.y < prevScrollPos.y ? 1 : -1);
        prevScrollPos = scrollPos;
    }

    // direction > 0: the list moves towards its end; cells wholly above the
    // region go to the end. direction < 0: cells wholly below go to the front.
    void ReuseCells(int scrollDirection) {
        if (cells.empty()) return;
        if (scrollDirection > 0) {
            while (cells.front()->Bottom().y > visibleRect.y) {
                Cell& cell = *cells.front();
                Cell& last = *cells.back();
                UpdateCellForIndex(cell, last.DataIndex + 1);
                cell.SetTop(below(last));
                cells.splice(cells.end(), cells, cells.begin());
            }
            FillVisibleRectWithCells();
        } else if (scrollDirection < 0) {
            while (cells.back()->Top().y < visibleBottom()) {
                Cell& cell = *cells.back();
                Cell& first = *cells.front();
                UpdateCellForIndex(cell, first.DataIndex - 1);
                cell.SetBottom(above(first));
                cells.splice(cells.begin(), cells, std::prev(cells.end()));
            }
        }
    }

protected:
    // First frame: the template cell is hidden and the scroll view reports to the list.
    void start() override {
        if (engine::GameObject* base = cellBase.get()) base->setActive(false);
        engine::Handle<TableViewController> self(this);
        CachedScrollRect().onValueChanged().add([self](engine::Vec2 pos) {
            if (TableViewController* table = self.get()) table->OnScrollPosChanged(pos);
        });
    }

private:
    int rowCount() const { return static_cast<int>(tableData.size()); }
    float visibleBottom() const { return visibleRect.y - visibleRect.h; }
    bool inVisibleRange(float y) const { return y >= visibleBottom() && y <= visibleRect.y; }
    // Where the row after (before) a cell starts: one gap below its bottom (above its top).
    engine::Vec2 below(Cell& cell) {
        const engine::Vec2 b = cell.Bottom();
        return {b.x, b.y - spacingHeight};
    }
    engine::Vec2 above(Cell& cell) {
        const engine::Vec2 t = cell.Top();
        return {t.x, t.y + spacingHeight};
    }
    engine::RectTransform& content() {
        engine::RectTransform* content = CachedScrollRect().content();
        if (!content) throw std::logic_error("the table view's scroll view needs a content rectangle");
        return *content;
    }

    engine::Handle<engine::ScrollRect> cachedScrollRect_;
};
