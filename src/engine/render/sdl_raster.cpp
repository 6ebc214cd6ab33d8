#include "engine/render/sdl_raster.h"

namespace engine {

namespace {

bool allOpaque(const Uint32* pixels, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[static_cast<std::ptrdiff_t>(y) * pitch + x] >> 24) != 0xFF) return false;
    return width > 0 && height > 0;
}

}  // namespace

SdlRaster SdlRaster::fromPixels(SDL_Renderer* renderer, const Uint32* pixels, int width, int height, int pitch) {
    SdlRaster r;
    if (width < 1 || height < 1) return r;
    r.width = width;
    r.height = height;
    if (!renderer) {
        r.image = std::make_shared<const SpanImage>(pixels, width, height, pitch);
        r.opaque = r.image->opaque();
        return r;
    }
    r.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!r.texture) return {};
    SDL_UpdateTexture(r.texture.get(), nullptr, pixels, pitch * static_cast<int>(sizeof(Uint32)));
    r.opaque = allOpaque(pixels, width, height, pitch);
    // An opaque picture is copied, not blended (the draw turns blending back on for a fade).
    SDL_SetTextureBlendMode(r.texture.get(), r.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return r;
}

SdlRaster SdlRaster::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    SdlSurface converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return {};
        surface = converted.get();
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
    SdlRaster r = fromPixels(renderer, static_cast<const Uint32*>(surface->pixels), surface->w, surface->h,
                             surface->pitch / static_cast<int>(sizeof(Uint32)));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return r;
}

}  // namespace engine
