#pragma once
// Rasters of pictures for one SDL renderer (textures), or for the software
// compositor (span images) when made with no renderer.
//
// An SVG is rasterised at the exact pixel size it is drawn at when it is
// first drawn and whenever a size is seen twice in a row, so steady pictures
// blit without scaling (the software renderer's fast path, and the crispest
// result); at most a few re-rasterisations happen per frame. A picture whose size changes every frame
// (a popup growing open) uses a raster at the nominal size times the
// smallest step of 1/4, 1/2, 1, 2 or 4 that covers it, scaled, so it is
// rasterised a handful of times and not every frame. A PNG is loaded once.
// A missing picture or one that fails to decode (logged once) draws as a
// magenta checker. Rasters beyond a budget of bytes are dropped least
// recently drawn first (the level map's pictures once a stage runs), but
// never one the frame being drawn has used.
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/render/lru_cache.h"
#include "engine/render/picture.h"
#include "engine/render/sdl_raster.h"

namespace engine {

class RasterStore;

class SdlPictureCache {
public:
    static constexpr int kExactPerFrame = 8;
    static constexpr std::size_t kByteBudget = 12u << 20;

    struct Found {
        const SdlRaster* raster = nullptr;
        float scale = 1;              // raster pixels per nominal pixel (0: use the whole raster)
        Color tint = Color::white();  // a solid picture's colour
        bool exact = false;           // rasterised at the requested size: blit unscaled
        bool solid = false;           // one flat colour (the tint)
        bool pixelArt = false;        // scale without smoothing (the placeholder checker)
    };

    // A null renderer keeps span images for the software compositor.
    explicit SdlPictureCache(SDL_Renderer* renderer);

    // The texture to draw `picture` with its whole width at `pixelWidth` x
    // `pixelHeight` (the drawn region scaled up to the whole picture).
    Found get(const Picture& picture, float pixelWidth, float pixelHeight);
    void beginFrame() {
        exactBudget_ = kExactPerFrame;
        ++frame_;
    }
    std::size_t rasterisations() const { return rasterisations_; }
    std::size_t bytes() const { return textures_.bytes(); }
    void clear() {
        textures_.clear();
        lastSize_.clear();
    }

    static float rasterStep(float drawScale);

private:
    // (picture id, exact?, width or step x 4, height)
    using Key = std::tuple<std::uint64_t, bool, int, int>;
    struct Entry {
        SdlRaster raster;
        float scale = 1;
        std::uint64_t frame = 0;  // last drawn in
    };
    const Entry* use(Entry* e) const {
        if (e) e->frame = frame_;
        return e;
    }
    void trim();
    SdlRaster rasterise(const Picture& picture, int width, int height);
    static SdlRaster checked(const Picture& picture, SdlRaster raster);
    static void keep(RasterStore& store, std::string_view svg, std::pair<int, int> asked, SDL_Surface* surface);
    Found placeholder();
    Found found(const Entry& e, bool exact) const { return {&e.raster, e.scale, Color::white(), exact}; }

    SDL_Renderer* renderer_;
    LruCache<Key, Entry> textures_{384};
    std::map<std::uint64_t, std::pair<int, int>> lastSize_;  // last exact size asked for, by picture
    SdlRaster white_;
    SdlRaster checker_;
    std::set<std::uint64_t> failed_;
    std::size_t rasterisations_ = 0;
    int exactBudget_ = kExactPerFrame;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
