#pragma once
// The off-screen runner: the game's picture size for --screenshot, drawn by
// the SDL back end's off-screen writer.
#include <string>

namespace engine {
class Engine;
}

inline constexpr int kScreenshotWidth = 540;
inline constexpr int kScreenshotHeight = 960;

// The picture is letterboxed to 9:16 like the window, and the screen metrics
// are set to the picture's, so call it (or set engine::SystemScreen) before
// the frames whose pointer positions should match it. Draws without stepping
// a frame. False, with a log line, when the picture could not be made or written.
bool renderScreenshot(engine::Engine& engine, const std::string& pngPath, int width = kScreenshotWidth,
                      int height = kScreenshotHeight);
