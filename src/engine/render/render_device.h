#pragma once
// The drawing seam: everything that draws (world sprites and texts, the UI
// toolkit's canvases) draws through a RenderDevice. Back ends: SdlRenderDevice
// (window or off screen) and RecordingRenderDevice (headless, tests).
//
// Coordinates are output pixels with the origin at the top-left and y down;
// size() is the whole output, which is the game's screen (the letterboxed
// area of the window). Rotations are degrees, clockwise on screen.
#include <optional>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/render/font_metrics.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/text_draw.h"
#include "engine/render/text_layout.h"

namespace engine {

struct SpriteDraw {
    const Sprite* sprite = nullptr;  // an empty or null sprite draws nothing
    Rect dest;                       // where the sprite's region lands
    Color tint = Color::white();     // multiplies the picture, alpha included
    float rotation = 0;              // degrees clockwise, about `pivot`
    Vec2 pivot{0.5f, 0.5f};          // rotation centre as fractions of dest, from its top-left
    bool flipX = false;
    bool flipY = false;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual Vec2 size() const = 0;
    virtual void clear(Color color) = 0;
    virtual void fillRect(const Rect& rect, Color color) = 0;
    virtual void drawSprite(const SpriteDraw& draw) = 0;
    virtual void drawText(const TextDraw& draw) = 0;
    virtual const FontMetrics& fontMetrics() const = 0;

    // Lines, runs and size of a text as drawText would place it.
    TextLayout layoutText(const TextDraw& draw) const { return TextLayout::build(fontMetrics(), draw); }
    Vec2 measureText(const TextDraw& draw) const { return layoutText(draw).size; }

    // Clipping nests: each push intersects with the clip in force; pop restores it.
    void pushClip(const Rect& rect);
    void popClip();
    std::optional<Rect> clip() const;

protected:
    // Called whenever the clip in force changes (nothing: no clip).
    virtual void applyClip(const std::optional<Rect>& clip) = 0;

private:
    std::vector<Rect> clips_;
};

}  // namespace engine
