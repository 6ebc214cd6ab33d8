/*
 * Turns hex colour strings into float colours and float channels into bytes for back ends. Parsing
 * works on whole 0..255 values and leaves the scaling to floats to Color::bytes.
 */
#include "engine/render/color.h"

#include <cmath>

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255, so the forms without an alpha part come out opaque.
    int value[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const int d = hexDigit(hex[i]);
            if (d < 0) return std::nullopt;
            // A short digit counts as itself doubled: "8" gives 8 * 17 = 136, the same as "88".
            value[i] = d * 17;
        } else {
            const int hi = hexDigit(hex[2 * i]);
            const int lo = hexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value[i] = hi * 16 + lo;
        }
    }
    return Color::bytes(value[0], value[1], value[2], value[3]);
}

int toByte(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    if (channel >= 1) return 255;
    // Rounds to the nearest byte: 0.5 gives 127.5, which becomes 128.
    return static_cast<int>(std::lround(channel * 255.0f));
}

}  // namespace engine
