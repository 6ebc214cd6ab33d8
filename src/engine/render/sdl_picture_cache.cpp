#include "engine/render/sdl_picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMaxTextureSide = 4096;

int side(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxTextureSide); }

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    const Uint32 white = 0xFFFFFFFF;
    white_ = SdlRaster::fromPixels(renderer_, &white, 1, 1, 1);
    Uint32 checker[16];
    for (int i = 0; i < 16; ++i) checker[i] = ((i % 4) + (i / 4)) % 2 ? 0xFF202020 : 0xFFFF00FF;
    checker_ = SdlRaster::fromPixels(renderer_, checker, 4, 4, 4);
    if (checker_.texture) SDL_SetTextureScaleMode(checker_.texture.get(), SDL_ScaleModeNearest);
}

float SdlPictureCache::rasterStep(float drawScale) {
    for (float step : {0.25f, 0.5f, 1.0f, 2.0f})
        if (drawScale <= step) return step;
    return 4.0f;
}

SdlPictureCache::Found SdlPictureCache::placeholder() {
    Found f{&checker_, 0, Color::white(), false};
    f.pixelArt = true;
    return f;
}

SdlRaster SdlPictureCache::rasterise(const Picture& p, int w, int h) {
    ++rasterisations_;
    SdlSurface surface;
    if (p.kind == Picture::Kind::Png) {
        surface.reset(IMG_Load(p.file.c_str()));
    } else if (SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
        SDL_RWclose(rw);
    }
    SdlRaster raster = SdlRaster::fromSurface(renderer_, surface.get());
    if (!raster) {
        Log::warning("picture \"" + p.path + "\" could not be read from " + p.file.string() + " (" + SDL_GetError() +
                     "); drawing a placeholder");
    }
    return raster;
}

SdlPictureCache::Found SdlPictureCache::get(const Picture& p, float pixelWidth, float pixelHeight) {
    switch (p.kind) {
        case Picture::Kind::Solid: {
            Found f{&white_, 0, p.solid, false};
            f.solid = true;
            return f;
        }
        case Picture::Kind::Missing: return placeholder();
        case Picture::Kind::Svg:
        case Picture::Kind::Png: break;
    }
    if (failed_.contains(p.id) || p.width <= 0 || p.height <= 0) return placeholder();

    int w = 0, h = 0;
    bool exact = false;
    int step4 = 4;  // the raster step times 4
    if (p.kind == Picture::Kind::Png) {
        w = p.width, h = p.height;
    } else {
        const int ew = side(pixelWidth), eh = side(pixelHeight);
        const Key exactKey{p.id, true, ew, eh};
        if (const Entry* e = textures_.find(exactKey)) return found(*e, true);
        // The first sight of a picture costs one rasterisation either way: make it the exact one.
        const auto [last, first] = lastSize_.try_emplace(p.id, ew, eh);
        const bool steady = last->second == std::pair{ew, eh};
        last->second = {ew, eh};
        if (first || (steady && exactBudget_ > 0)) {
            if (!first) --exactBudget_;
            exact = true;
            w = ew, h = eh;
        } else {
            const float step = rasterStep(std::max(pixelWidth / static_cast<float>(p.width),
                                                   pixelHeight / static_cast<float>(p.height)));
            step4 = static_cast<int>(step * 4);
            w = side(static_cast<float>(p.width) * step), h = side(static_cast<float>(p.height) * step);
        }
    }
    const Key key = exact ? Key{p.id, true, w, h} : Key{p.id, false, step4, 0};
    if (const Entry* e = textures_.find(key)) return found(*e, exact);
    SdlRaster raster = rasterise(p, w, h);
    if (!raster) {
        failed_.insert(p.id);
        return placeholder();
    }
    const float scale = static_cast<float>(raster.width) / static_cast<float>(p.width);
    return found(textures_.insert(key, Entry{std::move(raster), scale}), exact);
}

}  // namespace engine
