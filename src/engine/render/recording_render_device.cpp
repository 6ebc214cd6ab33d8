/*
 * Appends a DrawCommand per accepted call to commands_, in call order, until reset() empties the
 * list.
 */
#include "engine/render/recording_render_device.h"

namespace engine {

void RecordingRenderDevice::clear(Color color) {
    // c.clip stays empty here even with a clip pushed: the recorded rectangle is the whole output.
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.rect = {0, 0, size_.x, size_.y};
    c.color = color;
    commands_.push_back(std::move(c));
}

void RecordingRenderDevice::fillRect(const Rect& rect, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.rect = rect;
    c.color = color;
    c.clip = clip();
    commands_.push_back(std::move(c));
}

void RecordingRenderDevice::drawSprite(const SpriteDraw& draw) {
    // Skipped draws leave no command, so indexes into commands() count only sprites with something
    // to show.
    if (!draw.sprite || draw.sprite->empty()) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.rect = draw.dest;
    c.color = draw.tint;
    c.path = draw.sprite->path();
    // Copied, since SpriteDraw holds only a pointer; the command stays usable whatever happens to
    // the caller's sprite.
    c.sprite = *draw.sprite;
    c.rotation = draw.rotation;
    c.clip = clip();
    commands_.push_back(std::move(c));
}

void RecordingRenderDevice::drawText(const TextDraw& draw) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = draw.box;
    c.color = draw.color;
    c.text = std::string(draw.text);
    c.pixelSize = draw.pixelSize;
    c.clip = clip();
    commands_.push_back(std::move(c));
}

}  // namespace engine
