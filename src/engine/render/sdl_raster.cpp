/*
 * Wraps pixels in the form a back end needs: a static texture when there is a renderer, a span
 * image when there is none. Surfaces are first brought to one of two 32-bit orders and then go
 * through make(), as plain pixel arrays do directly. A pixel vector with no renderer skips that
 * and gives its memory to the span image. Failure shows as an empty raster, which tests false.
 */
#include "engine/render/sdl_raster.h"

namespace engine {

namespace {

// Alpha is the top byte in both orders the rasters come in.
bool allOpaque(const Uint32* pixels, int width, int height, int pitch) {
    // The pitch counts pixels, not bytes, so padding at the end of a row is never looked at.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[static_cast<std::ptrdiff_t>(y) * pitch + x] >> 24) != 0xFF) return false;
    // A picture without pixels does not count as opaque.
    return width > 0 && height > 0;
}

SdlRaster make(SDL_Renderer* renderer, const Uint32* pixels, int width, int height, int pitch, Uint32 format) {
    SdlRaster r;
    if (width < 1 || height < 1) return r;
    r.width = width;
    r.height = height;
    if (!renderer) {
        // Anything but ABGR is read as ARGB, so callers must convert other formats beforehand.
        const auto order = format == SDL_PIXELFORMAT_ABGR8888 ? SpanImage::Order::Abgr : SpanImage::Order::Argb;
        r.image = std::make_shared<const SpanImage>(pixels, width, height, pitch, order);
        r.opaque = r.image->opaque();
        return r;
    }
    r.texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
    // Returns a new empty raster, because r already carries a size.
    if (!r.texture) return {};
    // SDL wants the pitch in bytes: 10 pixels make 40.
    SDL_UpdateTexture(r.texture.get(), nullptr, pixels, pitch * static_cast<int>(sizeof(Uint32)));
    r.opaque = allOpaque(pixels, width, height, pitch);
    // An opaque picture is copied, not blended (the draw turns blending back on for a fade).
    SDL_SetTextureBlendMode(r.texture.get(), r.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return r;
}

}  // namespace

SdlRaster SdlRaster::fromPixels(SDL_Renderer* renderer, const Uint32* pixels, int width, int height, int pitch) {
    return make(renderer, pixels, width, height, pitch, SDL_PIXELFORMAT_ARGB8888);
}

SdlRaster SdlRaster::fromPixels(SDL_Renderer* renderer, std::vector<std::uint32_t>&& pixels, int width, int height) {
    if (renderer || width < 1 || height < 1 || pixels.size() < static_cast<std::size_t>(width) * height)
        return fromPixels(renderer, pixels.data(), width, height, width);
    SdlRaster r;
    r.width = width;
    r.height = height;
    r.image = std::make_shared<const SpanImage>(std::move(pixels), width, height);
    r.opaque = r.image->opaque();
    return r;
}

SdlRaster SdlRaster::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    SdlSurface converted;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        // The converted surface owns the pixels read below and must live until make() returns.
        if (!converted) return {};
        surface = converted.get();
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
    SdlRaster r = make(renderer, static_cast<const Uint32*>(surface->pixels), surface->w, surface->h,
                       surface->pitch / static_cast<int>(sizeof(Uint32)), surface->format->format);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return r;
}

}  // namespace engine
