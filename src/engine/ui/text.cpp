/*
 * Packs a label's settings into a TextDraw, then either measures it or sends it to the device.
 * Both paths start from drawRequest, in canvas units; draw then replaces the colour, size and box
 * with the caller's colour and pixel values.
 */
#include "engine/ui/text.h"

#include "engine/render/render_device.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

TextDraw Text::drawRequest() const {
    TextDraw draw;
    draw.text = text_;
    draw.pixelSize = static_cast<float>(fontSize_);
    draw.color = drawnColor();
    draw.hAlign = horizontalOf(alignment_);
    draw.vAlign = verticalOf(alignment_);
    draw.box = rectTransform().rect();
    draw.wrap = wrap_;
    draw.richText = richText_;
    draw.lineSpacing = lineSpacing_;
    return draw;
}

Vec2 Text::preferredSize(const FontMetrics& metrics) const {
    return TextLayout::build(metrics, drawRequest()).size;
}

void Text::draw(RenderDevice& device, const Canvas& canvas, Color color) const {
    if (text_.empty()) return;
    TextDraw request = drawRequest();
    request.color = color;
    // The alpha tested is that of the caller's colour, not of drawnColor; at zero the scaling and
    // the device call are skipped.
    if (!(request.color.a > 0)) return;
    const RectTransform& rect = rectTransform();
    request.pixelSize = static_cast<float>(fontSize_) * CanvasRenderer::verticalScale(rect, canvas);
    if (!(request.pixelSize > 0)) return;
    request.box = CanvasRenderer::pixelBox(rect, rect.rect(), canvas);
    device.drawText(request);
}

}  // namespace engine
