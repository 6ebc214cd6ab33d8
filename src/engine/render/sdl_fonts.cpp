#include "engine/render/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"

namespace engine {

SdlFonts::SdlFonts(std::optional<std::filesystem::path> file) {
    if (!file) file = FontLocator::find();
    if (!file) {
        Log::error("no font found (install fonts-mplus, or set PELLUME_FONT to a .ttf/.otf file); texts are not drawn");
        return;
    }
    // In one read: the font is a couple of megabytes, and start-up waits for it.
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size > 0) {
        bytes_.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(bytes_.data()), size)) bytes_.clear();
    }
    if (bytes_.empty()) {
        Log::error("font file \"" + file->string() + "\" could not be read; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::error(std::string("the font library failed to start: ") + TTF_GetError() + "; texts are not drawn");
        bytes_.clear();
        return;
    }
    ttfStarted_ = true;
    if (!font(rasterSize(32))) {
        Log::error("font file \"" + file->string() + "\" is not a usable font; texts are not drawn");
        bytes_.clear();
    }
}

SdlFonts::~SdlFonts() {
    for (auto& [size, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
    if (ttfStarted_) TTF_Quit();
}

int SdlFonts::rasterSize(float pixelSize) {
    int r = static_cast<int>(std::lround(pixelSize));
    if (r > kExactUpTo) r = static_cast<int>(std::lround(pixelSize / 8)) * 8;
    return std::clamp(r, 1, kMaxRasterSize);
}

TTF_Font* SdlFonts::font(int size) const {
    if (bytes_.empty()) return nullptr;
    ++useClock_;
    auto it = fonts_.find(size);
    if (it != fonts_.end()) {
        it->second.lastUse = useClock_;
        return it->second.font;
    }
    if (fonts_.size() >= kOpenSizes) {
        // The size used longest ago is let go (a swelling letter passes through many). Its font is
        // resized rather than closed: opening the file again costs a hundred times more.
        auto victim = std::min_element(fonts_.begin(), fonts_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_Font* reused = victim->second.font;
        fonts_.erase(victim);
        if (reused && TTF_SetFontSize(reused, size) == 0) {
            fonts_.emplace(size, Open{reused, useClock_});
            return reused;
        }
        if (reused) TTF_CloseFont(reused);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_.emplace(size, Open{f, useClock_});
    return f;
}

float SdlFonts::width(std::string_view utf8, float pixelSize) const {
    const int r = rasterSize(pixelSize);
    TTF_Font* f = font(r);
    if (!f) return fallback_.width(utf8, pixelSize);
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0) return fallback_.width(utf8, pixelSize);
    return static_cast<float>(w) * pixelSize / static_cast<float>(r);
}

float SdlFonts::lineHeight(float pixelSize) const {
    const int r = rasterSize(pixelSize);
    TTF_Font* f = font(r);
    if (!f) return fallback_.lineHeight(pixelSize);
    return static_cast<float>(TTF_FontLineSkip(f)) * pixelSize / static_cast<float>(r);
}

}  // namespace engine
