/*
 * Finds or makes the raster a picture is drawn with. get() chooses a pixel size, looks for a
 * raster of that size, and on a miss calls rasterise(), which tries the shared store for large SVG
 * rasters before rendering them. beginFrame() has to run before each frame's draws, because it
 * refills the budget of exact rasterisations and advances the frame number trim() compares. The
 * raster pointer handed back points into the cache or at a built-in raster, so it is meant for the
 * draw at hand and not for keeping.
 */
#include "engine/render/sdl_picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/render/raster_store.h"

namespace engine {

namespace {

constexpr int kMaxTextureSide = 4096;

// Rounds to whole pixels within 1 to kMaxTextureSide: 0.3 becomes 1, so a very thin box still gets
// a raster, and 5000 becomes 4096.
int side(float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxTextureSide); }

}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    const Uint32 white = 0xFFFFFFFF;
    white_ = SdlRaster::fromPixels(renderer_, &white, 1, 1, 1);
    Uint32 checker[16];
    // Column plus row decides the colour: i = 5 is column 1, row 1, an even sum, so magenta.
    for (int i = 0; i < 16; ++i) checker[i] = ((i % 4) + (i / 4)) % 2 ? 0xFF202020 : 0xFFFF00FF;
    checker_ = SdlRaster::fromPixels(renderer_, checker, 4, 4, 4);
    // With no renderer there is no texture to set this on; the pixelArt flag in placeholder() asks
    // the compositor for the same look.
    if (checker_.texture) SDL_SetTextureScaleMode(checker_.texture.get(), SDL_ScaleModeNearest);
}

float SdlPictureCache::rasterStep(float drawScale) {
    for (float step : {0.25f, 0.5f, 1.0f, 2.0f})
        if (drawScale <= step) return step;
    // Scales above 2 all end here, so a picture drawn at 6 times its size is enlarged from the
    // raster of step 4.
    return 4.0f;
}

SdlPictureCache::Found SdlPictureCache::placeholder() {
    // Scale 0 makes the caller use the whole checker, since a sprite's region means nothing on a 4
    // x 4 raster.
    Found f{&checker_, 0, Color::white(), false};
    f.pixelArt = true;
    return f;
}

// The size applies to SVGs only; a PNG comes back at its file's own size. The count goes up for
// failures and rasters read from the store too.
SdlRaster SdlPictureCache::rasterise(const Picture& p, int w, int h) {
    ++rasterisations_;
    SdlSurface surface;
    if (p.kind == Picture::Kind::Png) {
        surface.reset(IMG_Load(p.file.c_str()));
        return checked(p, SdlRaster::fromSurface(renderer_, surface.get()));
    }
    std::ifstream in(p.file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A large raster made in an earlier run is read back rather than made again.
    RasterStore* store = static_cast<long long>(w) * h >= RasterStore::kMinArea ? RasterStore::shared() : nullptr;
    if (store) {
        if (auto kept = store->load(svg, {w, h}))
            return SdlRaster::fromPixels(renderer_, std::move(kept->pixels), kept->width, kept->height);
    }
    if (!svg.empty()) {
        // The stream reads straight from svg without a copy, so svg must outlive it. The SVG
        // loader leaves the stream open, hence the close here.
        if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
            SDL_RWclose(rw);
        }
    }
    // Only a freshly rendered surface gets here, as a raster found in the store has already
    // returned.
    if (store && surface) keep(*store, svg, {w, h}, surface.get());
    return checked(p, SdlRaster::fromSurface(renderer_, surface.get()));
}

SdlRaster SdlPictureCache::checked(const Picture& p, SdlRaster raster) {
    if (!raster) {
        Log::warning("picture \"" + p.path + "\" could not be read from " + p.file.string() + " (" + SDL_GetError() +
                     "); drawing a placeholder");
    }
    return raster;
}

void SdlPictureCache::keep(RasterStore& store, std::string_view svg, std::pair<int, int> asked, SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    SdlSurface converted;
    // Both accepted orders are 32 bits a pixel; ABGR is stored as it is and marked by the last
    // argument of save().
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        surface = converted.get();
    }
    // A null surface here means the conversion failed. One that needs locking is left out of the
    // store, which costs only a new rasterisation later.
    if (!surface || SDL_MUSTLOCK(surface)) return;
    store.save(svg, asked, surface->w, surface->h, static_cast<const std::uint32_t*>(surface->pixels),
               surface->pitch / static_cast<int>(sizeof(std::uint32_t)),
               surface->format->format == SDL_PIXELFORMAT_ABGR8888);
}

SdlPictureCache::Found SdlPictureCache::get(const Picture& p, float pixelWidth, float pixelHeight) {
    switch (p.kind) {
        case Picture::Kind::Solid: {
            // The raster is a single white pixel, so the tint alone gives the colour.
            Found f{&white_, 0, p.solid, false};
            f.solid = true;
            return f;
        }
        case Picture::Kind::Missing: return placeholder();
        case Picture::Kind::Svg:
        case Picture::Kind::Png: break;
    }
    // A failed id is not tried again, which keeps the warning to one per picture; clear() does not
    // empty this set. The size test also guards the divisions below.
    if (failed_.contains(p.id) || p.width <= 0 || p.height <= 0) return placeholder();

    const int ew = side(pixelWidth), eh = side(pixelHeight);
    // Blitted unscaled only when the raster has just the size drawn.
    const auto fits = [&](const Entry& e) { return e.raster.width == ew && e.raster.height == eh; };
    int w = p.width, h = p.height;
    bool exact = false;
    int step4 = 4;  // the raster step times 4
    if (p.kind == Picture::Kind::Svg) {
        // A vector picture keeps its shape when rasterised: for a box of another shape
        // it is made at the larger of the two scales and stretched to the box.
        const float s = std::max(pixelWidth / static_cast<float>(p.width), pixelHeight / static_cast<float>(p.height));
        // A 100 x 50 picture in a 200 x 80 box has s = max(2, 1.6) = 2 and is made at 200 x 100,
        // then squeezed to the box.
        int uw = side(static_cast<float>(p.width) * s), uh = side(static_cast<float>(p.height) * s);
        // A difference of one pixel is rounding, not another shape; taking the box's size lets the
        // raster be blitted unscaled.
        if (std::abs(uw - ew) <= 1 && std::abs(uh - eh) <= 1) uw = ew, uh = eh;
        // A hit returns before lastSize_ is touched, so that map holds the last size that had no
        // exact raster.
        if (const Entry* e = use(textures_.find(Key{p.id, true, uw, uh}))) return found(*e, fits(*e));
        // The first sight of a picture costs one rasterisation either way: make it the exact one.
        const auto [last, first] = lastSize_.try_emplace(p.id, ew, eh);
        // Must be read before the next line overwrites the size.
        const bool steady = last->second == std::pair{ew, eh};
        last->second = {ew, eh};
        if (first || (steady && exactBudget_ > 0)) {
            // The first raster of a picture is free; later exact ones each use up one of the
            // frame's kExactPerFrame.
            if (!first) --exactBudget_;
            exact = true;
            w = uw, h = uh;
        } else {
            // For s = 0.3 the step is 0.5 and step4 is 2, so a 100 x 50 picture is made at 50 x
            // 25. Whole numbers keep the key exact.
            step4 = static_cast<int>(rasterStep(s) * 4);
            w = side(static_cast<float>(p.width) * static_cast<float>(step4) / 4);
            h = side(static_cast<float>(p.height) * static_cast<float>(step4) / 4);
        }
    }
    // A PNG always arrives here with step4 at 4, so every drawn size shares one entry. The flag
    // keeps an exact width of 4 apart from step 4.
    const Key key = exact ? Key{p.id, true, w, h} : Key{p.id, false, step4, 0};
    if (const Entry* e = use(textures_.find(key))) return found(*e, fits(*e));
    SdlRaster raster = rasterise(p, w, h);
    if (!raster) {
        failed_.insert(p.id);
        return placeholder();
    }
    // Taken from the width the raster really has, which may differ from the one asked for.
    const float scale = static_cast<float>(raster.width) / static_cast<float>(p.width);
    // Trimming before the insert means the new raster is not yet counted, so the total can pass
    // the budget until a later miss.
    trim();
    const std::size_t bytes = static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height) * 4;
    const Entry& made = textures_.insert(key, Entry{std::move(raster), scale, frame_}, bytes);
    return found(made, fits(made));
}

void SdlPictureCache::trim() {
    while (textures_.bytes() > kByteBudget) {
        const Entry* oldest = textures_.oldest();
        // The budget is therefore a target and not a ceiling: dropping rasters in use would mean
        // making them again within the same frame.
        if (!oldest || oldest->frame == frame_) return;  // everything left is in this frame's picture
        textures_.evictOldest();
    }
}

}  // namespace engine
