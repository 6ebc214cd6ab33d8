/*
 * Snaps a dragged row of pages to one page. The end of a drag picks the page and records start,
 * destination and a timed curve; lateUpdate() then moves the content along that curve until its
 * last key, unless a new drag clears isAnimating first. Separately, update() renews the centring
 * padding when the view's size changes.
 */
#include "ui/paging_scroll_view_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

engine::ScrollRect& PagingScrollViewController::CachedScrollRect() {
    if (engine::ScrollRect* scroll = cachedScrollRect_.get()) return *scroll;
    engine::ScrollRect* scroll = getComponent<engine::ScrollRect>();
    if (!scroll) scroll = &gameObject().addComponent<engine::ScrollRect>();
    cachedScrollRect_ = scroll;
    return *scroll;
}

engine::RectTransform& PagingScrollViewController::content() {
    engine::RectTransform* content = CachedScrollRect().content();
    if (!content) throw std::logic_error("the paged view's scroll view needs a content rectangle");
    return *content;
}

engine::GridLayoutGroup& PagingScrollViewController::grid() {
    auto* grid = content().gameObject().getComponent<engine::GridLayoutGroup>();
    if (!grid) throw std::logic_error("the paged view's content needs a GridLayoutGroup laying out the pages");
    return *grid;
}

void PagingScrollViewController::start() {
    UpdateView();
    // Five indicators whatever the number of pages: the screens that use it have five.
    if (PageControl* control = pageControl.get()) {
        control->SetNumberOfPages(5);
        control->SetCurrentPage(0);
    }
}

void PagingScrollViewController::update() {
    // Only the size matters here, because the padding does not depend on where the view lies.
    const engine::Rect view = CachedRectTransform().rect();
    if (view.w != currentViewRect.w || view.h != currentViewRect.h) UpdateView();
}

void PagingScrollViewController::UpdateView() {
    currentViewRect = CachedRectTransform().rect();
    engine::GridLayoutGroup& pages = grid();
    const engine::Vec2 cell = pages.cellSize();
    // Halves round to even.
    const float sideways = std::nearbyint((currentViewRect.w - cell.x) / 2);
    const float upright = std::nearbyint((currentViewRect.h - cell.y) / 2);
    pages.setPadding({sideways, sideways, upright, upright});
}

void PagingScrollViewController::OnBeginDrag() { isAnimating = false; }

void PagingScrollViewController::OnEndDrag(const engine::PointerEventData& eventData) {
    CachedScrollRect().stopMovement();
    engine::RectTransform& pages = content();
    const engine::GridLayoutGroup& layout = grid();
    // Negative because the content moves left as the page number rises. With cells of 800 and
    // spacing 40, w is -840; content at -1300 gives 1.55, so page 2, which rests at -1680.
    const float w = -(layout.cellSize().x + layout.spacing().x);
    engine::Vec2 at = pages.anchoredPosition();
    int page = static_cast<int>(std::nearbyint(at.x / w));  // halves to even

    // A flick that would snap back to the page it started on turns one page instead.
    if (page == prevPageIndex && std::fabs(eventData.delta.x) >= kFlickDelta) {
        at.x += eventData.delta.x;
        pages.setAnchoredPosition(at);
        // A leftward move has a negative delta and brings in the next page; the clamp below keeps
        // a flick at either end inside the row.
        page += eventData.delta.x < 0 ? 1 : -1;
    }
    const int last = static_cast<int>(pages.gameObject().childCount()) - 1;
    if (page < 0)
        page = 0;
    else if (page > last)
        page = last;

    // Stored only after the flick test, which needs the page chosen by the previous release.
    prevPageIndex = page;
    destPosition = {w * static_cast<float>(page), at.y};
    initialPosition = at;
    const double now = engine().time().time();
    // The keys carry absolute game time, so lateUpdate() can pass the clock straight in: a release
    // at 12.0 with the default duration ends at 12.3.
    animationCurve = HermiteCurve({{now, 0, key1InTangent, key1OutTangent},
                                   {now + animationDuration, 1, key2InTangent, key2OutTangent}});
    isAnimating = true;
    if (PageControl* control = pageControl.get()) control->SetCurrentPage(page);
}

// After every behaviour's frame step. Give the object its scroll view before this
// controller, so the scroll view's own glide runs first and the snap has the last word.
void PagingScrollViewController::lateUpdate() {
    if (!isAnimating) return;
    const double now = engine().time().time();
    engine::RectTransform& pages = content();
    // Sets the destination itself at the end, so the resting place does not depend on when the
    // last frame falls or on rounding in the blend.
    if (now >= animationCurve.keys().back().time) {
        pages.setAnchoredPosition(destPosition);
        isAnimating = false;
        return;
    }
    const float t = animationCurve.Evaluate(now);
    // The curve yields the fraction of the way covered, 0 at the release point and 1 at the page.
    pages.setAnchoredPosition(initialPosition + (destPosition - initialPosition) * t);
}

void PagingScrollViewController::onBeginDrag(engine::PointerEventData&) { OnBeginDrag(); }

void PagingScrollViewController::onEndDrag(engine::PointerEventData& eventData) { OnEndDrag(eventData); }
