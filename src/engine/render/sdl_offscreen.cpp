/*
 * Draws into a surface in memory through a software renderer, then lets callers read a pixel or
 * save a PNG. The constructor builds surface, renderer and device in that order, and a failure
 * leaves the later ones null. Both ways of reading flush the device first, so that pending drawing
 * reaches the surface.
 */
#include "engine/render/sdl_offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

SdlOffscreen::SdlOffscreen(int width, int height, std::optional<std::filesystem::path> font)
    : width_(width), height_(height) {
    if (width < 1 || height < 1) {
        Log::error("off-screen picture of " + std::to_string(width) + " x " + std::to_string(height) +
                   " px: the size must be at least 1 x 1");
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // With no surface the renderer stays null too, so the one check below covers both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::error(std::string("off-screen renderer could not be made: ") + SDL_GetError());
        return;
    }
    device_ = std::make_unique<SdlRenderDevice>(renderer_, Vec2{static_cast<float>(width), static_cast<float>(height)},
                                                std::move(font), surface_);
}

SdlOffscreen::~SdlOffscreen() {
    // Torn down in reverse order of creation: the device uses the renderer, which draws into the
    // surface.
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::flush() {
    if (device_) device_->flush();
}

Color SdlOffscreen::pixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    flush();
    // The pitch is in bytes and may exceed width * 4, so the row is found on a byte pointer before
    // indexing 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return Color::bytes(r, g, b, a);
}

bool SdlOffscreen::savePng(const std::string& path) {
    if (!surface_) return false;
    flush();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::error("could not write the picture \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
