#pragma once
// Fitting a picture of a target aspect ratio into a screen: bars at the sides
// of a wider screen, at top and bottom of a taller one, none at equal aspect.
// The same maths the screen-fitting camera uses.
#include "engine/core/vec2.h"
#include "engine/render/rect.h"

namespace engine {

// The game's portrait picture: the canvases' reference resolution, 9:16.
inline constexpr Vec2 kPortraitScreen{1080, 1920};

// Centred viewport in fractions of the screen (origin bottom-left, so also
// top-left: it is symmetric). A degenerate screen or target gives {0, 0, 1, 1}.
Rect letterboxViewport(Vec2 screen, Vec2 target);

// The same in whole pixels of the screen, origin top-left; at least 1 x 1.
Rect letterboxPixels(Vec2 screen, Vec2 target);

}  // namespace engine
