/*
 * Chains an off-screen surface, a portrait fit and one drawn frame into a PNG, returning false if
 * the surface or the save fails.
 */
#include "engine/runner/sdl_screenshot.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/sdl_offscreen.h"

namespace engine {

bool writeScreenshot(Engine& engine, const std::string& pngPath, int width, int height) {
    SdlOffscreen picture(width, height);
    if (!picture.ok()) return false;
    const Rect box = picture.device().fitPortrait({static_cast<float>(width), static_cast<float>(height)});
    // Set before drawing, so the frame sees the fitted box as its screen; it stays set after
    // return.
    SystemScreen::setSize(box.size());

    FrameRenderer frame(engine, picture.device());
    frame.drawFrame();
    if (!picture.savePng(pngPath)) return false;
    Log::info("screenshot written: " + pngPath);
    return true;
}

}  // namespace engine
