#pragma once
// Draws laid-out texts with SDL_ttf. Layouts are cached by text, size, wrap
// width and alignment; rendered runs by their text and raster size. Runs are
// rendered white and tinted when drawn, so colour and fades never re-render.
#include <cstddef>
#include <string>
#include <tuple>

#include "engine/render/lru_cache.h"
#include "engine/render/sdl_fonts.h"
#include "engine/render/sdl_texture.h"
#include "engine/render/text_layout.h"

namespace engine {

class SdlTextRenderer {
public:
    struct Stats {
        std::size_t layoutHits = 0, layoutMisses = 0;
        std::size_t runHits = 0, runMisses = 0;  // a miss renders a run
    };

    explicit SdlTextRenderer(std::optional<std::filesystem::path> font = std::nullopt);

    const SdlFonts& fonts() const { return fonts_; }
    void draw(SDL_Renderer* renderer, const TextDraw& draw);
    Stats stats() const;
    void clear();

private:
    using LayoutKey = std::tuple<std::string, float, float, int, int, bool, float>;
    using RunKey = std::pair<std::string, int>;
    struct RunTexture {
        SdlTexture texture;
        int width = 0;
        int height = 0;
    };

    const TextLayout& layout(const TextDraw& draw);
    RunTexture* run(SDL_Renderer* renderer, const std::string& text, int rasterSize);

    SdlFonts fonts_;
    LruCache<LayoutKey, TextLayout> layouts_{256};
    LruCache<RunKey, RunTexture> runs_{512};
};

}  // namespace engine
