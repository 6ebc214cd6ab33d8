/*
 * Draws text in two cached steps. layout() splits it into lines and runs at a whole raster size,
 * and run() turns one run's text into a white raster. draw() scales the results to the size asked
 * for and passes them to the device's drawRun() with their colour. Neither cache depends on colour
 * or position, so text that fades or moves reuses what is there.
 */
#include "engine/render/sdl_text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/rich_text.h"
#include "engine/render/sdl_render_device.h"

namespace engine {

namespace {

// FNV-1a over the text, then the other fields mixed in.
std::uint64_t hashText(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

const SDL_Color kWhite{255, 255, 255, 255};

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    // The shifts make the order of the values count; with a plain xor, two fields that swapped
    // values would give the same key.
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(std::optional<std::filesystem::path> font) : fonts_(std::move(font)) {}

const TextLayout& SdlTextRenderer::layout(const TextDraw& d, int size, float scale) {
    // The wrap width is kept in eighths of a raster pixel, so tiny changes of the box share a
    // layout: a 100 wide box at scale 0.8 gives 1000, or 125 pixels. No wrapping is -1, which the
    // key shifts to 0.
    const int wrapEighths = d.wrap && d.box.w > 0 ? static_cast<int>(std::lround(d.box.w / scale * 8)) : -1;
    std::uint64_t key = hashText(d.text);
    for (std::uint64_t v : {static_cast<std::uint64_t>(size), static_cast<std::uint64_t>(wrapEighths + 1),
                            static_cast<std::uint64_t>(d.hAlign) * 4 + static_cast<std::uint64_t>(d.vAlign),
                            static_cast<std::uint64_t>(d.richText), static_cast<std::uint64_t>(std::lround(d.lineSpacing * 4096))})
        key = mix(key, v);
    LayoutEntry* e = layouts_.find(key);
    // Different texts can have the same hash, so the fields are compared in full; a mismatch
    // counts as a miss.
    if (e && e->text == d.text && e->rasterSize == size && e->wrapEighths == wrapEighths && e->hAlign == d.hAlign &&
        e->vAlign == d.vAlign && e->richText == d.richText && e->lineSpacing == d.lineSpacing) {
        ++stats_.layoutHits;
        return e->layout;
    }
    ++stats_.layoutMisses;
    TextDraw atRaster = d;
    atRaster.pixelSize = static_cast<float>(size);
    atRaster.color = Color::white();  // run colours are re-tinted with the real base colour
    // The width is rebuilt from the rounded eighths, so the layout depends only on what the entry
    // compares. Position is left out and comes in draw().
    atRaster.box = {0, 0, wrapEighths >= 0 ? static_cast<float>(wrapEighths) / 8 : 0, 0};
    atRaster.wrap = wrapEighths >= 0;
    LayoutEntry made{std::string(d.text), size, wrapEighths, d.hAlign, d.vAlign, d.richText, d.lineSpacing,
                     TextLayout::build(fonts_, atRaster)};
    return layouts_.insert(key, std::move(made)).layout;
}

const SdlRaster& SdlTextRenderer::run(SDL_Renderer* renderer, const std::string& text, int size) {
    // The renderer is not part of the key, so a text renderer must keep to one device: a hit
    // returns the raster made for the earlier renderer.
    const std::uint64_t key = mix(hashText(text), static_cast<std::uint64_t>(size));
    RunEntry* e = runs_.find(key);
    if (e && e->rasterSize == size && e->text == text) {
        ++stats_.runHits;
        return e->raster;
    }
    ++stats_.runMisses;
    RunEntry made{text, size, {}};
    if (TTF_Font* font = fonts_.font(size)) {
        // The surface is owned here whichever way it was made. A null one becomes an empty raster.
        SdlSurface surface(fonts_.needsFallback(text) ? renderMixed(text, size)
                                                      : TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
        made.raster = SdlRaster::fromSurface(renderer, surface.get());
    }
    // A run that failed to render is kept empty, so it is not retried every frame.
    return runs_.insert(key, std::move(made)).raster;
}

// Renders every piece first to learn the total width, then joins them on one surface, which the
// caller must free.
SDL_Surface* SdlTextRenderer::renderMixed(const std::string& text, int size) {
    TTF_Font* main = fonts_.font(size);
    fonts_.pieces(text, pieces_);
    std::vector<SdlSurface> parts;
    int width = 0;
    for (const SdlFonts::Piece& p : pieces_) {
        TTF_Font* font = fonts_.pieceFont(p, size);
        parts.emplace_back(TTF_RenderUTF8_Blended(font, std::string(p.text).c_str(), kWhite));
        // One failed piece gives up the whole run; the parts made so far free themselves.
        if (!parts.back()) return nullptr;
        width += parts.back()->w;
    }
    // The run is as tall as the game font's line, every piece on the game font's baseline.
    const int height = TTF_FontHeight(main), baseline = TTF_FontAscent(main);
    SDL_Surface* run = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!run) return nullptr;
    // Transparent white, so blending white glyphs onto it leaves their edges white, not grey.
    SDL_FillRect(run, nullptr, 0x00FFFFFF);
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SDL_Surface* part = parts[i].get();
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
        TTF_Font* font = fonts_.pieceFont(pieces_[i], size);
        // With a main ascent of 20, a fallback font of ascent 16 starts 4 rows down. One of ascent
        // 24 starts at -4 and loses its top 4 rows.
        SDL_Rect at{x, font != main ? baseline - TTF_FontAscent(font) : 0, part->w, part->h};
        SDL_BlitSurface(part, nullptr, run, &at);
        // Advances by the part's own width, because the blit may have changed the rectangle to
        // what was left after clipping.
        x += part->w;
    }
    return run;
}

void SdlTextRenderer::draw(SdlRenderDevice& device, const TextDraw& d) {
    // A NaN size or alpha fails these negated tests as well.
    if (!fonts_.available() || d.text.empty() || !(d.pixelSize >= 0.5f) || !(d.color.a > 0)) return;
    const int size = SdlFonts::rasterSize(d.pixelSize);
    // For a pixel size of 18 with a raster size of 20, k is 0.9.
    const float k = d.pixelSize / static_cast<float>(size);
    // The reference points into the layout cache. It holds through the loop because run() changes
    // only the other cache.
    const TextLayout& lay = layout(d, size, k);
    // The layout is at the raster size: place it in the box shrunk by the same factor, then scale up.
    const Rect box{d.box.x / k, d.box.y / k, d.box.w / k, d.box.h / k};
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        const Vec2 origin = lay.lineOrigin(i, box);
        for (const TextRun& r : lay.lines[i].runs) {
            if (r.text.empty()) continue;
            const Color c = RichText::tint(r.color, r.tagged, d.color);
            if (!(c.a > 0)) continue;
            const SdlRaster& raster = run(device.rasterRenderer(), r.text, size);
            // Skips runs that failed to render and were cached as empty.
            if (!raster) continue;
            const auto w = static_cast<float>(raster.width), h = static_cast<float>(raster.height);
            // Back to output pixels: with k = 0.9, an origin at 200 lands at 180 and a raster 50
            // wide is drawn 45 wide.
            const Rect dest{(origin.x + r.x) * k, origin.y * k, w * k, h * k};
            device.drawRun(raster, dest, c);
        }
    }
}

// Ends the life of every reference layout() and run() have returned, so it must not be called
// while a draw is under way.
void SdlTextRenderer::clear() {
    layouts_.clear();
    runs_.clear();
}

}  // namespace engine
