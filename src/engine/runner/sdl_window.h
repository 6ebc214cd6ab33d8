#pragma once
// The windowed runner: an SDL window (resizable, high-DPI aware, letterboxed
// to 9:16) driving the engine's frame step at the display's pace, with the
// real clock, mouse / touch / keyboard input and sound. The header is
// SDL-free: the app starts the window without seeing SDL.
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    int width = 540;  // window size in points
    int height = 960;
    std::string title;     // the window's title bar
    bool vsync = true;
    bool sound = true;     // open the audio device (silence when there is none)
    int maxFrames = 0;     // stop after this many frames; 0: when the window closes
};

// Returns the process exit code: 0 after the window closed, 1 when no window could be made.
int runWindowed(Engine& engine, const WindowOptions& options = {});

}  // namespace engine
