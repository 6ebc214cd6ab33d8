#pragma once
// A horizontal scroll view that snaps to whole pages when the player lets go,
// with a row of page indicators.
//
// The scroll view's content carries a grid layout whose cells are the pages,
// one child of the content per page, laid out left to right; page k rests at
// content x = -k * (cell width + horizontal spacing). The grid's padding keeps
// one page centred in the view, and is renewed when the view changes size.
//
// Release: a drag that ends nearer another page snaps to it; a short flick
// (last drag delta of 4 pixels or more) that would snap back moves one page in
// its direction instead. The snap runs on game time along a two-key curve.
#include "engine/core/handle.h"
#include "engine/core/vec2.h"
#include "engine/render/rect.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "ui/hermite_curve.h"
#include "ui/page_control.h"
#include "ui/view_controller.h"

class PagingScrollViewController : public ViewController,
                                   public engine::BeginDragHandler,
                                   public engine::EndDragHandler {
public:
    static constexpr float kFlickDelta = 4;  // pixels of the last drag move that make a flick

    float animationDuration = 0.3f;  // seconds of the snap
    float key1InTangent = 0;
    float key1OutTangent = 0.1f;
    float key2InTangent = 0;
    float key2OutTangent = 0;
    engine::Handle<PageControl> pageControl;

    bool isAnimating = false;
    engine::Vec2 destPosition;     // content positions
    engine::Vec2 initialPosition;
    HermiteCurve animationCurve;
    int prevPageIndex = 0;
    engine::Rect currentViewRect;  // the view rectangle last laid out

    // The scroll view on this object, looked up on first use and kept (added when missing).
    engine::ScrollRect& CachedScrollRect();

    // A drag stops the snap.
    void OnBeginDrag();
    // Picks the page to rest on from the content's place and the event's delta, and starts the snap.
    void OnEndDrag(const engine::PointerEventData& eventData);
    // Centres one page in the view through the grid's padding.
    void UpdateView();

    // The event system's drag callbacks.
    void onBeginDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

protected:
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    engine::RectTransform& content();
    engine::GridLayoutGroup& grid();

    engine::Handle<engine::ScrollRect> cachedScrollRect_;
};
