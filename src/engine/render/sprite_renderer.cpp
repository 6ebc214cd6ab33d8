/*
 * Works out where a sprite lies, in world units with y up for worldBounds() and in output pixels
 * with y down for draw(), which hands the device one SpriteDraw.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"

namespace engine {

Rect SpriteRenderer::worldBounds() const {
    if (sprite_.empty()) return {};
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    const float w = sprite_.size().x * std::fabs(s.x);
    const float h = sprite_.size().y * std::fabs(s.y);
    return {p.x - sprite_.pivot().x * w, p.y - sprite_.pivot().y * h, w, h};
}

void SpriteRenderer::draw(RenderDevice& device, const Camera& camera) const {
    if (sprite_.empty() || !(color_.a > 0)) return;
    const Vec3 s = transform().lossyScale();
    const float ppu = camera.pixelsPerUnit();
    const float w = sprite_.size().x * std::fabs(s.x) * ppu;
    const float h = sprite_.size().y * std::fabs(s.y) * ppu;
    // Written as a negation so that NaN is turned away too.
    if (!(w > 0) || !(h > 0)) return;
    const Vec2 anchor = camera.worldToScreen(transform().position());
    // A pivot at the bottom centre, (0.5, 0), becomes (0.5, 1), which puts the top edge a full h
    // above the anchor.
    const Vec2 pivot{sprite_.pivot().x, 1 - sprite_.pivot().y};  // now from the top-left
    SpriteDraw d;
    d.sprite = &sprite_;
    d.dest = {anchor.x - pivot.x * w, anchor.y - pivot.y * h, w, h};
    d.tint = color_;
    d.rotation = -transform().rotation();
    d.pivot = pivot;
    // The size uses the absolute scale, so a negative scale mirrors here instead; together with
    // flipX_ it cancels out.
    d.flipX = flipX_ != (s.x < 0);
    d.flipY = flipY_ != (s.y < 0);
    device.drawSprite(d);
}

}  // namespace engine
