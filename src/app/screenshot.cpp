#include "app/screenshot.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl_offscreen.h"

bool renderScreenshot(engine::Engine& engine, const std::string& pngPath, int width, int height) {
    engine::SdlOffscreen picture(width, height);
    if (!picture.ok()) return false;
    const engine::Vec2 full{static_cast<float>(width), static_cast<float>(height)};
    const engine::Rect box = engine::letterboxPixels(full, engine::kPortraitScreen);
    SDL_Renderer* renderer = picture.device().renderer();
    // The frame's clear covers the whole surface (bars included); drawing keeps to the viewport.
    const SDL_Rect viewport{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                            static_cast<int>(box.h)};
    SDL_RenderSetViewport(renderer, &viewport);
    picture.device().setSize(box.size());
    engine::SystemScreen::setSize(box.size());

    engine::FrameRenderer frame(engine, picture.device());
    frame.drawFrame();
    if (!picture.savePng(pngPath)) return false;
    engine::Log::info("screenshot written: " + pngPath);
    return true;
}
