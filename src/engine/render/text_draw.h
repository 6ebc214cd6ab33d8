#pragma once
// One text to draw: what RenderDevice::drawText takes and what a text layout
// is built from. All sizes are output pixels.
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/rect.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextDraw {
    // UTF-8. "\n" and "\r\n" break lines; U+00A0 is a space that never breaks.
    // With richText, <color='#RRGGBB'>...</color> colours a run (see RichText).
    std::string_view text;
    float pixelSize = 32;              // em size in output pixels
    Color color = Color::white();      // outside colour tags; its alpha fades tagged runs too
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    // The text block is aligned inside the box; a box of zero size anchors the
    // block at a point (centred, left or right of it, above or below it).
    Rect box;
    bool wrap = false;                 // wrap lines to box.w
    bool richText = true;
    float lineSpacing = 1;             // multiple of the font's line height
};

}  // namespace engine
