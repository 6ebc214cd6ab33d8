/*
 * Hands the picture request straight on to the engine's screenshot writer.
 */
#include "app/screenshot.h"

#include "engine/runner/sdl_screenshot.h"

bool renderScreenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) {
    return engine::writeScreenshot(engine, pngPath, width, height);
}
