/*
 * Runs once a frame as a layer drawer: it settles the layouts, flattens the canvases into a list
 * of items, then replays that list front to back of the vector, switching the device's clip
 * whenever an item's clip differs from the last. The placement helpers turn local rectangles,
 * whose y grows upwards, into screen pixels, whose y grows downwards; graphics call them from
 * their own draw.
 */
#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace engine {

void CanvasRenderer::install() {
    // The static's initializer runs on the first call only, so repeated calls do not add a second
    // drawer.
    static const int id = FrameRenderer::addLayerDrawer(kLayerSortKey, &CanvasRenderer::draw);
    (void)id;
}

namespace {

// The upper edge, y + h in canvas units, becomes the screen rectangle's y because the vertical
// axis flips. At scale 2 a 100 x 50 rectangle comes out as 200 x 100 pixels.
Rect toPixels(const Rect& canvasRect, const Canvas& canvas) {
    const Vec2 topLeft = canvas.canvasToScreen({canvasRect.x, canvasRect.y + canvasRect.h});
    const float k = canvas.scaleFactor();
    return {topLeft.x, topLeft.y, canvasRect.w * k, canvasRect.h * k};
}

// The object's scale and turn relative to its canvas.
struct Placement {
    Vec2 pivot;      // screen pixels
    float sx, sy;    // canvas scale x object scale
    float degrees;   // counter-clockwise, as transforms turn
};

Placement placementOf(const RectTransform& rect, const Canvas& canvas) {
    const Transform& own = rect.gameObject().transform();
    const Transform& root = canvas.gameObject().transform();
    const Vec3 s = own.lossyScale();
    const Vec3 rs = root.lossyScale();
    const float k = canvas.scaleFactor();
    // A canvas scaled to zero yields 0 instead of a division by zero, and the graphic then
    // collapses to an empty destination.
    const auto ratio = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {canvas.canvasToScreen(rect.localToCanvas({0, 0})), ratio(s.x, rs.x) * k, ratio(s.y, rs.y) * k,
            own.rotation() - root.rotation()};
}

// True when the graphic lies wholly outside the clip, with room for what a
// graphic draws past its rectangle (a text's overhang, an outline): half its
// size on every side. Such a graphic is skipped before any text is laid out.
bool outsideClip(const Graphic& g, const Rect& clip) {
    const RectTransform& rect = g.rectTransform();
    const Rect local = rect.rect();
    const Vec2 corners[4] = {{local.x, local.y}, {local.x, local.y + local.h},
                             {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h}};
    Vec2 lo{}, hi{};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = rect.localToCanvas(corners[i]);
        lo = i == 0 ? p : Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = i == 0 ? p : Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the size goes on each side, so a box from 0 to 100 is tested as -50 to 150.
    const Vec2 grow = (hi - lo) * 0.5f;
    lo = lo - grow;
    hi = hi + grow;
    // In canvas units clip.y is the lower edge and bottom(), being y + h, the upper one. Touching
    // edges count as inside.
    return hi.x < clip.x || lo.x > clip.right() || hi.y < clip.y || lo.y > clip.bottom();
}

}  // namespace

SpriteDraw CanvasRenderer::placeSprite(const RectTransform& rect, Rect local, const Canvas& canvas) {
    const Placement p = placementOf(rect, canvas);
    const float x0 = local.x * p.sx, x1 = (local.x + local.w) * p.sx;
    const float y0 = local.y * p.sy, y1 = (local.y + local.h) * p.sy;
    SpriteDraw draw;
    // Min, max and fabs keep the destination upright when a scale is negative; the mirroring goes
    // into the flip flags instead. With the pivot at pixel (200, 300), scale 2 and local {-50,
    // -20, 100, 40}, the destination is {100, 260, 200, 80}.
    draw.dest = {p.pivot.x + std::min(x0, x1), p.pivot.y - std::max(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    // The pivot is a fraction of the destination from its top left, (0.5, 0.5) in that example. An
    // empty destination would divide by zero, so it keeps the default pivot.
    if (draw.dest.w > 0 && draw.dest.h > 0)
        draw.pivot = {(p.pivot.x - draw.dest.x) / draw.dest.w, (p.pivot.y - draw.dest.y) / draw.dest.h};
    // The sign changes because the transform turns counter-clockwise with y up, while the sprite
    // is turned on a screen with y down.
    draw.rotation = -p.degrees;
    draw.flipX = p.sx < 0;
    draw.flipY = p.sy < 0;
    return draw;
}

Rect CanvasRenderer::pixelBox(const RectTransform& rect, Rect local, const Canvas& canvas) {
    const Vec2 corners[4] = {{local.x, local.y}, {local.x, local.y + local.h},
                             {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h}};
    Vec2 lo{}, hi{};
    for (int i = 0; i < 4; ++i) {
        // All four corners are needed because a turned rectangle can have any of them as its
        // extreme.
        const Vec2 p = canvas.canvasToScreen(rect.localToCanvas(corners[i]));
        lo = i == 0 ? p : Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = i == 0 ? p : Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float CanvasRenderer::verticalScale(const RectTransform& rect, const Canvas& canvas) {
    return std::fabs(placementOf(rect, canvas).sy);
}

void CanvasRenderer::draw(RenderDevice& device, Engine& engine) {
    UiEvents* events = UiEvents::find(engine);
    if (!events) return;
    // Must come before the walk, which reads mask bounds from the rectangles that layout moves and
    // sizes.
    events->layoutAll();
    const std::vector<CanvasItem> items = CanvasWalk::collect(events->canvases());
    std::optional<Rect> clip;  // the clip pushed now, canvas units
    bool pushed = false;
    for (const CanvasItem& item : items) {
        // Neighbouring items with equal clips share one push. The old clip is popped before the
        // new one is pushed, so at most one is on the device's stack from here; nested masks are
        // already intersected in item.clip.
        if (item.clip != clip || (item.clip && !pushed)) {
            if (pushed) device.popClip();
            pushed = false;
            clip = item.clip;
            if (clip) {
                device.pushClip(toPixels(*clip, *item.canvas));
                pushed = true;
            }
        }
        if (clip && clip->empty()) continue;
        const Graphic& g = *item.graphic;
        if (clip && outsideClip(g, *clip)) continue;
        // The walk has already multiplied the group alphas, which saves climbing to the root for
        // each graphic as drawnColor() does.
        Color color = g.color() * g.tint();
        color.a *= item.groupAlpha;
        g.draw(device, *item.canvas, color);
    }
    // Balances the last push, so the clip does not leak into whatever is drawn next.
    if (pushed) device.popClip();
}

}  // namespace engine
