#pragma once
// The off-screen picture of the engine's current scene: drawn once with SDL's
// software renderer on a memory surface (no window, no video driver, no GPU;
// the same pixels on every machine) and written as a PNG. SDL-free header.
#include <string>

namespace engine {

class Engine;

// Letterboxed to 9:16 like the window; the screen metrics become the
// picture's. Draws without stepping a frame. False, with a log line, when the
// picture could not be made or written.
bool writeScreenshot(Engine& engine, const std::string& pngPath, int width, int height);

}  // namespace engine
