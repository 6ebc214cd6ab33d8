#pragma once
// Screen metrics as the game sees them: the size in pixels of the picture it
// draws into (the letterboxed area of the window, or the off-screen surface),
// the device's safe area and the pixel density. The window runner and the
// screenshot runner set them; headless runs keep the defaults (540 x 960) or
// configure them, so camera maths is the same with or without a window.
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {

class SystemScreen {
public:
    static constexpr Vec2 kDefaultSize{540, 960};

    static Vec2 size();
    static int width();
    static int height();
    // Also resets the safe area to the whole screen.
    static void setSize(Vec2 pixels);

    // Pixels, origin bottom-left (as phones report it); the whole screen on desktops.
    static Rect safeArea();
    static void setSafeArea(Rect pixels);

    static float dpi();
    static void setDpi(float dpi);

    // Resolution changes asked for by the game (screen fitting). A desktop
    // window keeps its size, since the runner already letterboxes to the
    // game's aspect ratio; the last request is kept for tests and logs.
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
    };
    static void setResolution(int width, int height, bool fullScreen);
    static ResolutionRequest lastResolutionRequest();

    // Back to the defaults (tests).
    static void reset();
};

}  // namespace engine
