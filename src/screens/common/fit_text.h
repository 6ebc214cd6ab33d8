#pragma once
// A text that must stay inside its box (a long meaning above the popup's Close
// button): the font shrinks from its laid-out size until the wrapped lines fit
// the box's height, measured with the fixed metrics (a wide character one em,
// a narrow one half, lines 1.25 em apart) and a margin for the real font.
#include "engine/render/fixed_font_metrics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace fit_text {

inline constexpr float kMargin = 0.75f;  // of the box's height, for the real font's taller lines and wider glyphs

// Sets the largest size from `largest` down to `smallest` whose lines fit; `smallest` when none does.
inline int shrinkToFit(engine::Text& text, int largest, int smallest) {
    const engine::FixedFontMetrics metrics;
    const float height = engine::RectTransform::of(text.gameObject()).size().y * kMargin;
    int size = largest;
    for (; size > smallest; --size) {
        text.setFontSize(size);
        if (text.preferredSize(metrics).y <= height) return size;
    }
    text.setFontSize(smallest);
    return smallest;
}

}  // namespace fit_text
