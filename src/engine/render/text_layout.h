#pragma once
// A text broken into lines of coloured runs and measured, ready to draw.
//
// Line breaks: "\n", "\r\n" and a lone "\r". With wrapping, a line breaks at
// spaces (dropped at the break), after "/", and between characters of scripts
// written without spaces (Japanese), never before closing punctuation such as
// 、。」, small kana or ー and never after opening punctuation such as 「, and
// never inside a katakana word or a kanji compound; a word wider than the
// whole width is cut between letters. U+00A0 never breaks and is laid out (and
// drawn) as a plain space.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/render/font_metrics.h"
#include "engine/render/rect.h"
#include "engine/render/text_draw.h"

namespace engine {

struct TextRun {
    std::string text;  // drawable UTF-8: no markup, no breaks, no U+00A0
    Color color;
    bool tagged = false;  // coloured by markup; see RichText::tint
    float x = 0;       // from the line's left edge, pixels
    float width = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;

    std::string text() const;  // the runs joined, for tests and logs
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;  // pixels from one line's top to the next
    Vec2 size;             // widest line, lines × lineHeight
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;

    static TextLayout build(const FontMetrics& metrics, const TextDraw& draw);
    // Top-left of line `index` when the block is aligned inside `box`.
    Vec2 lineOrigin(std::size_t index, const Rect& box) const;
};

}  // namespace engine
