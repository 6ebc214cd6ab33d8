#pragma once
// Textures of pictures for one SDL renderer. An SVG is rasterised at the
// nominal size times the smallest step of 1/4, 1/2, 1, 2 or 4 that covers the
// size it is drawn at (so a popup growing from nothing rasterises three times,
// not every frame); a PNG is loaded once. A picture that is missing or fails
// to decode draws as a magenta checker; a decode failure is logged once.
#include <cstdint>
#include <set>
#include <utility>

#include "engine/render/lru_cache.h"
#include "engine/render/picture.h"
#include "engine/render/sdl_texture.h"

namespace engine {

class SdlPictureCache {
public:
    struct Found {
        SDL_Texture* texture = nullptr;
        float scale = 1;           // texture pixels per nominal pixel (0: use the whole texture)
        Color tint = Color::white();  // a solid picture's colour
    };

    explicit SdlPictureCache(SDL_Renderer* renderer);

    // The texture to draw `picture` at `drawScale` times its nominal size.
    Found get(const Picture& picture, float drawScale);
    std::size_t rasterisations() const { return rasterisations_; }
    void clear() { textures_.clear(); }

    static float rasterStep(float drawScale);

private:
    struct Entry {
        SdlTexture texture;
        float scale = 1;
    };
    SdlTexture rasterise(const Picture& picture, float step);
    Found placeholder();

    SDL_Renderer* renderer_;
    LruCache<std::pair<std::uint64_t, float>, Entry> textures_{256};
    SdlTexture white_;
    SdlTexture checker_;
    std::set<std::uint64_t> failed_;
    std::size_t rasterisations_ = 0;
};

}  // namespace engine
