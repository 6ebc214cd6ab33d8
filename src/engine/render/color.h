#pragma once
// A colour as four floats in 0..1 (red, green, blue, alpha), as scene data and
// the game's rules write colours. Tints multiply component by component.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0..255 bytes, as pictures and colour pickers write them.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' is required); nothing otherwise.
    static std::optional<Color> fromHex(std::string_view hex);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// 0..255 with rounding and clamping, for back ends.
int toByte(float channel);

}  // namespace engine
