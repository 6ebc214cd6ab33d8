#pragma once
// Draws laid-out texts with SDL_ttf. Runs are rendered white at whole raster
// sizes (see SdlFonts) and tinted when drawn, so colour and fades never
// re-render; layouts are made at the raster size too and scaled, so a text
// whose size changes a little every frame (a pulsing or swelling letter)
// neither re-lays out nor re-renders until its raster size changes. A run
// whose scaled size is within a pixel of its raster is blitted unscaled,
// centred where the scaled run would be.
// A run with symbols the game font lacks is rendered piece by piece, each
// with its own font, into one raster, so it is cached and drawn like any other.
// Both caches are keyed by hashes of what they hold and check the full key on
// a hit, so a lookup allocates nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/lru_cache.h"
#include "engine/render/sdl_fonts.h"
#include "engine/render/sdl_raster.h"
#include "engine/render/text_layout.h"

namespace engine {

class SdlRenderDevice;

class SdlTextRenderer {
public:
    struct Stats {
        std::size_t layoutHits = 0, layoutMisses = 0;
        std::size_t runHits = 0, runMisses = 0;  // a miss renders a run
    };

    explicit SdlTextRenderer(std::optional<std::filesystem::path> font = std::nullopt);

    const SdlFonts& fonts() const { return fonts_; }
    void draw(SdlRenderDevice& device, const TextDraw& draw);
    Stats stats() const { return stats_; }
    void clear();

private:
    struct LayoutEntry {
        std::string text;
        int rasterSize = 0;
        int wrapEighths = -1;  // wrap width at the raster size in 1/8 px; -1: no wrapping
        HAlign hAlign = HAlign::Center;
        VAlign vAlign = VAlign::Middle;
        bool richText = true;
        float lineSpacing = 1;
        TextLayout layout;
    };
    struct RunEntry {
        std::string text;
        int rasterSize = 0;
        SdlRaster raster;  // empty when the run could not be rendered
    };

    const TextLayout& layout(const TextDraw& draw, int rasterSize, float scale);
    const SdlRaster& run(SDL_Renderer* renderer, const std::string& text, int rasterSize);
    // A run with characters from the fallback font: its pieces rendered and set side by side.
    SDL_Surface* renderMixed(const std::string& text, int rasterSize);

    SdlFonts fonts_;
    LruCache<std::uint64_t, LayoutEntry> layouts_{256};
    LruCache<std::uint64_t, RunEntry> runs_{512};
    Stats stats_;
    std::vector<SdlFonts::Piece> pieces_;
};

}  // namespace engine
