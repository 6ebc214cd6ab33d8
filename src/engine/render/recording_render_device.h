#pragma once
// A render device that draws nothing and records every call, for headless runs
// and tests: what was drawn, where, in which colour and in which order.
#include <string>
#include <vector>

#include "engine/render/fixed_font_metrics.h"
#include "engine/render/render_device.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Clear, Fill, Sprite, Text };
    Kind kind = Kind::Clear;
    Rect rect;              // fill, sprite dest, text box
    Color color;            // clear or fill colour, sprite tint, text colour
    std::string path;       // sprite picture path ("" for solids)
    Sprite sprite;          // the sprite drawn
    std::string text;       // text as given (markup included)
    float pixelSize = 0;    // text
    float rotation = 0;     // sprite
    std::optional<Rect> clip;  // clip in force
};

class RecordingRenderDevice : public RenderDevice {
public:
    explicit RecordingRenderDevice(Vec2 size = {540, 960}) : size_(size) {}

    Vec2 size() const override { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    void clear(Color color) override;
    void fillRect(const Rect& rect, Color color) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    const FontMetrics& fontMetrics() const override { return metrics_; }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    void reset() { commands_.clear(); }

protected:
    void applyClip(const std::optional<Rect>&) override {}

private:
    Vec2 size_;
    FixedFontMetrics metrics_;
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
