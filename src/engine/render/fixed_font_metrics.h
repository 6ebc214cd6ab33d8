#pragma once
// Font metrics without a font file: every narrow character is half an em wide,
// every wide one (kana, kanji) a whole em; lines are 1.25 em apart. Headless
// runs and tests lay out text with it, so layouts are the same everywhere.
#include "engine/render/font_metrics.h"

namespace engine {

class FixedFontMetrics : public FontMetrics {
public:
    float width(std::string_view utf8, float pixelSize) const override;
    float lineHeight(float pixelSize) const override { return pixelSize * 1.25f; }
};

}  // namespace engine
