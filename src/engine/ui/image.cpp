/*
 * Draws a sprite, or a white one tinted when none is set, into the graphic's rectangle. draw()
 * fits the rectangle, has the canvas renderer place it on screen, and then issues either one
 * sprite or, for sliced images, up to nine pieces cut from the same sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/render_device.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::setNativeSize() {
    // Without a sprite there is no size to take, so the rectangle stays as it is.
    if (sprite_) rectTransform().setSize(sprite_.size());
}

Rect Image::fittedRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect_ || !sprite_) return r;
    const Vec2 s = sprite_.size();
    // An empty or NaN size on either side has no usable aspect; returning early also avoids
    // dividing by zero.
    if (!(s.x > 0) || !(s.y > 0) || !(r.w > 0) || !(r.h > 0)) return r;
    const float aspect = s.x / s.y;
    // The rectangle is too wide, so the width shrinks: a square sprite in 200 x 100 becomes 100
    // wide and moves 50 to the right. Otherwise the height shrinks in the same way.
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        r.x += (r.w - w) / 2;
        r.w = w;
    } else {
        const float h = r.w / aspect;
        r.y += (r.h - h) / 2;
        r.h = h;
    }
    return r;
}

void Image::draw(RenderDevice& device, const Canvas& canvas, Color color) const {
    if (!(color.a > 0)) return;
    // A flat colour is a white picture tinted.
    static const Sprite white = Sprite::solid(Color::white());
    SpriteDraw draw = CanvasRenderer::placeSprite(rectTransform(), fittedRect(), canvas);
    if (draw.dest.empty()) return;
    draw.sprite = sprite_ ? &sprite_ : &white;
    draw.tint = color;
    // The pieces are laid out along the screen axes, so a turned or mirrored image is drawn whole
    // and stretched instead.
    if (type_ == Type::Sliced && sprite_ && draw.rotation == 0 && !draw.flipX && !draw.flipY) {
        drawSliced(device, canvas, draw);
        return;
    }
    device.drawSprite(draw);
}

void Image::drawSliced(RenderDevice& device, const Canvas& canvas, const SpriteDraw& whole) const {
    const Rect src = sprite_.region();
    const Rect dst = whole.dest;
    // Border widths on screen: sprite pixels to units to pixels, shrunk where they would overlap.
    const float k = CanvasRenderer::verticalScale(rectTransform(), canvas) / sprite_.pixelsPerUnit();
    float l = border_.left * k, r = border_.right * k, t = border_.top * k, b = border_.bottom * k;
    // Left and right shrink by one factor, which keeps their proportion: 30 + 30 pixels in a width
    // of 40 become 20 + 20 and leave no middle.
    if (l + r > dst.w && l + r > 0) {
        const float f = dst.w / (l + r);
        l *= f, r *= f;
    }
    if (t + b > dst.h && t + b > 0) {
        const float f = dst.h / (t + b);
        t *= f, b *= f;
    }
    // Four cut lines on each axis bound three strips. The source cuts use the full border even
    // where the screen border was shrunk, so the border is squeezed rather than cropped.
    const float sx[4] = {src.x, src.x + border_.left, src.right() - border_.right, src.right()};
    const float sy[4] = {src.y, src.y + border_.top, src.bottom() - border_.bottom, src.bottom()};
    const float dx[4] = {dst.x, dst.x + l, dst.right() - r, dst.right()};
    const float dy[4] = {dst.y, dst.y + t, dst.bottom() - b, dst.bottom()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect piece{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            const Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // Skips strips with no area, such as those of a zero border or a middle squeezed out
            // by the borders.
            if (piece.empty() || from.empty()) continue;
            const Sprite part = sprite_.withRegion(from);
            SpriteDraw draw = whole;
            draw.sprite = &part;
            draw.dest = piece;
            device.drawSprite(draw);
        }
}

}  // namespace engine
