#pragma once
// A rasterised picture or text run as one back end keeps it: a texture for a
// renderer that draws with textures (a window's), or a span image for the
// software compositor (off-screen pictures). Back-end internals only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sdl_texture.h"
#include "engine/render/span_image.h"

namespace engine {

struct SdlRaster {
    SdlTexture texture;
    std::shared_ptr<const SpanImage> image;  // shared with drawing not yet finished
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque

    explicit operator bool() const { return texture || image; }

    // From any surface; `renderer` null makes a span image. Empty when it fails.
    static SdlRaster fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // From ARGB8888 pixels (`pitch` in pixels).
    static SdlRaster fromPixels(SDL_Renderer* renderer, const Uint32* pixels, int width, int height, int pitch);
    // From width x height ARGB8888 pixels, taking their memory for a span image.
    static SdlRaster fromPixels(SDL_Renderer* renderer, std::vector<std::uint32_t>&& pixels, int width, int height);
};

}  // namespace engine
