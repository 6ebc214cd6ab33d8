#include "engine/render/sdl_picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMaxTextureSide = 4096;

SdlTexture makeTexture(SDL_Renderer* renderer, int w, int h, const Uint32* pixels) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels + y * w, w, reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch));
    SdlTexture t(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    const Uint32 white = 0xFFFFFFFF;
    white_ = makeTexture(renderer_, 1, 1, &white);
    Uint32 checker[16];
    for (int i = 0; i < 16; ++i) checker[i] = ((i % 4) + (i / 4)) % 2 ? 0xFF202020 : 0xFFFF00FF;
    checker_ = makeTexture(renderer_, 4, 4, checker);
    if (checker_) SDL_SetTextureScaleMode(checker_.get(), SDL_ScaleModeNearest);
}

float SdlPictureCache::rasterStep(float drawScale) {
    for (float step : {0.25f, 0.5f, 1.0f, 2.0f}) 
        if (drawScale <= step) return step;
    return 4.0f;
}

SdlPictureCache::Found SdlPictureCache::placeholder() { return {checker_.get(), 0, Color::white()}; }

SdlTexture SdlPictureCache::rasterise(const Picture& p, float step) {
    ++rasterisations_;
    SdlSurface surface;
    if (p.kind == Picture::Kind::Png) {
        surface.reset(IMG_Load(p.file.c_str()));
    } else {
        const int w = std::clamp(static_cast<int>(std::ceil(static_cast<float>(p.width) * step)), 1, kMaxTextureSide);
        const int h = std::clamp(static_cast<int>(std::ceil(static_cast<float>(p.height) * step)), 1, kMaxTextureSide);
        if (SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb")) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
            SDL_RWclose(rw);
        }
    }
    SdlTexture texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        Log::warning("picture \"" + p.path + "\" could not be read from " + p.file.string() + " (" + SDL_GetError() +
                     "); drawing a placeholder");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

SdlPictureCache::Found SdlPictureCache::get(const Picture& p, float drawScale) {
    switch (p.kind) {
        case Picture::Kind::Solid: return {white_.get(), 0, p.solid};
        case Picture::Kind::Missing: return placeholder();
        case Picture::Kind::Svg:
        case Picture::Kind::Png: break;
    }
    if (failed_.contains(p.id)) return placeholder();
    const float step = p.kind == Picture::Kind::Png ? 1.0f : rasterStep(drawScale);
    const std::pair key{p.id, step};
    if (Entry* e = textures_.find(key)) return {e->texture.get(), e->scale, Color::white()};
    SdlTexture texture = rasterise(p, step);
    if (!texture) {
        failed_.insert(p.id);
        return placeholder();
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    const float scale = p.width > 0 ? static_cast<float>(tw) / static_cast<float>(p.width) : 1.0f;
    Entry& e = textures_.insert(key, Entry{std::move(texture), scale});
    return {e.texture.get(), e.scale, Color::white()};
}

}  // namespace engine
