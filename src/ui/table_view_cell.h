#pragma once
// One live cell view of a TableViewController<T>: the row it shows and its
// place in the content, read and written by its top and bottom edges.
//
// Top and Bottom are points on the cell's top (bottom) edge straight above
// (below) the pivot, in the content's space: the anchored position plus the
// edge's local y. Writing one moves the anchored position so that it holds.
#include "engine/core/vec2.h"
#include "ui/view_controller.h"

template <class T>
class TableViewCell : public ViewController {
public:
    int DataIndex = 0;  // the row shown

    // Fills the cell from its row.
    virtual void UpdateContent(const T& itemData) { (void)itemData; }

    float Height() { return CachedRectTransform().size().y; }
    void SetHeight(float height) { CachedRectTransform().setSizeWithCurrentAnchors(1, height); }

    engine::Vec2 Top() { return edgePoint(topEdge()); }
    void SetTop(engine::Vec2 top) { placeEdge(top, topEdge()); }
    engine::Vec2 Bottom() { return edgePoint(bottomEdge()); }
    void SetBottom(engine::Vec2 bottom) { placeEdge(bottom, bottomEdge()); }

private:
    // Local y of the edges (the pivot is the local origin).
    float topEdge() {
        const engine::Rect r = CachedRectTransform().rect();
        return r.y + r.h;
    }
    float bottomEdge() { return CachedRectTransform().rect().y; }
    engine::Vec2 edgePoint(float edge) {
        const engine::Vec2 at = CachedRectTransform().anchoredPosition();
        return {at.x, at.y + edge};
    }
    void placeEdge(engine::Vec2 point, float edge) {
        CachedRectTransform().setAnchoredPosition({point.x, point.y - edge});
    }
};
