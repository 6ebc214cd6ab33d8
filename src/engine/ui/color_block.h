#pragma once
// The colours a control tints its target graphic with, by state. The tint is
// the state's colour times colorMultiplier, faded in over fadeDuration seconds.
#include "engine/render/color.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::bytes(245, 245, 245);
    Color pressedColor = Color::bytes(200, 200, 200);
    Color selectedColor = Color::bytes(245, 245, 245);
    Color disabledColor = Color::bytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace engine
