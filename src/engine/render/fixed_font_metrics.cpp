/*
 * Measures text by adding up ems per character; next() moves i past each character, so the loop
 * has no step of its own.
 */
#include "engine/render/fixed_font_metrics.h"

#include "engine/render/utf8.h"

namespace engine {

float FixedFontMetrics::width(std::string_view s, float pixelSize) const {
    float ems = 0;
    for (std::size_t i = 0; i < s.size();) ems += utf8::isWide(utf8::next(s, i)) ? 1.0f : 0.5f;
    return ems * pixelSize;
}

}  // namespace engine
