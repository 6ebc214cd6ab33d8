#pragma once
// A count on one line in its box, whatever its size: up to 99,999 the digits
// keep to the label's width, the font shrinking from its laid-out size as the
// count grows (a digit of the game's font is at most 0.6 of its size wide).
#include <algorithm>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace count_label {

inline constexpr float kDigitWidth = 0.6f;  // of the font size

// The font size that fits `digits` digits into `width`, never above `laidOut`.
inline int fittingSize(int laidOut, float width, std::size_t digits) {
    const float fits = width / (kDigitWidth * static_cast<float>(std::max<std::size_t>(digits, 1)));
    return std::max(1, std::min(laidOut, static_cast<int>(fits)));
}

// Writes the count; the first call keeps the label's own size as the largest.
inline void write(engine::Text& label, long long count, int& laidOutSize) {
    if (laidOutSize <= 0) laidOutSize = label.fontSize();
    const std::string text = std::to_string(count);
    label.setWrap(false);
    const float width = engine::RectTransform::of(label.gameObject()).size().x;
    label.setFontSize(fittingSize(laidOutSize, width, text.size()));
    label.setText(text);
}

}  // namespace count_label
