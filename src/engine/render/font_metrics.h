#pragma once
// Text measurement, all in pixels at a given em size. The SDL back end measures
// with the real font; headless runs and tests use FixedFontMetrics.
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Advance width of a UTF-8 string (no line breaks in it).
    virtual float width(std::string_view utf8, float pixelSize) const = 0;
    // Distance from one line's top to the next line's top.
    virtual float lineHeight(float pixelSize) const = 0;
};

}  // namespace engine
