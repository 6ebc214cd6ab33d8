/*
 * Projects a world text through the camera into one TextDraw request for the device.
 */
#include "engine/render/world_text.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"

namespace engine {

float WorldText::pixelSize(const Camera& camera) const {
    return static_cast<float>(fontSize_) * characterSize_ * std::fabs(transform().lossyScale().y) *
           camera.pixelsPerUnit();
}

void WorldText::draw(RenderDevice& device, const Camera& camera) const {
    if (text_.empty() || !(color_.a > 0)) return;
    const float px = pixelSize(camera);
    // The negated test also drops a NaN size, not just text under half a pixel.
    if (!(px >= 0.5f)) return;
    const Vec2 anchor = camera.worldToScreen(transform().position());
    TextDraw d;
    d.text = text_;
    d.pixelSize = px;
    d.color = color_;
    d.hAlign = hAlign_;
    d.vAlign = vAlign_;
    // A box of no size, so the alignments place the block against the anchor point itself.
    d.box = {anchor.x, anchor.y, 0, 0};
    d.richText = richText_;
    d.lineSpacing = lineSpacing_;
    device.drawText(d);
}

}  // namespace engine
