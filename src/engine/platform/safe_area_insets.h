#pragma once
// The window's safe area (away from a phone's notch, rounded corners and home
// bar) as insets from its edges, in window points, and the part of the
// game's letterboxed picture it leaves, as the screen-fitting code reads it.
// A desktop window has no insets; a browser page reports CSS's
// env(safe-area-inset-*).
#include "engine/core/vec2.h"
#include "engine/math/rect.h"

namespace engine {

struct SafeAreaInsets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

SafeAreaInsets windowSafeAreaInsets();

// The safe part of the picture `box` (drawable pixels, origin top-left) in
// pixels of the picture, origin bottom-left as phones report it; the whole
// picture where the insets fall in its bars.
Rect safeAreaOfPicture(const SafeAreaInsets& insets, Vec2 windowSize, Vec2 drawableSize, const Rect& box);

}  // namespace engine
