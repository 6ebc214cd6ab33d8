#pragma once
// Where a block of text (or a layout's children) sits inside a rectangle.
#include "engine/render/text_draw.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Fractions across the rectangle: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline float anchorFractionX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float anchorFractionY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

inline HAlign horizontalOf(TextAnchor a) { return static_cast<HAlign>(static_cast<int>(a) % 3); }
inline VAlign verticalOf(TextAnchor a) { return static_cast<VAlign>(static_cast<int>(a) / 3); }

}  // namespace engine
