/*
 * Measures text and hands out fonts over a chain of three faces: the game font, a symbol fallback
 * and a kanji fallback. The constructor loads the game font first and gives up early if it is
 * unusable, so the fallbacks are only tried once it works. Text is split into pieces by the first
 * face that has each character, and measuring uses the same pieces and raster sizes that drawing
 * can ask for. Without a usable game font, metrics come from fixed_ instead.
 */
#include "engine/render/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"
#include "engine/render/utf8.h"

namespace engine {

SdlFonts::SdlFonts(std::optional<std::filesystem::path> file, std::optional<std::filesystem::path> fallbackFile,
                   std::optional<std::filesystem::path> kanjiFallbackFile) {
    if (!file) file = FontLocator::find();
    if (!file) {
        Log::error("no font found (install fonts-mplus, or set PELLUME_FONT to a .ttf/.otf file); texts are not drawn");
        return;
    }
    if (!main_.load(*file)) {
        Log::error("font file \"" + file->string() + "\" could not be read; texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::error(std::string("the font library failed to start: ") + TTF_GetError() + "; texts are not drawn");
        // Closing the face makes available() false and font() null, which is what sends width()
        // and lineHeight() to fixed_.
        main_.close();
        return;
    }
    ttfStarted_ = true;
    // Loading only brings in the bytes; opening one size is what shows that they are a font.
    if (!font(rasterSize(32))) {
        Log::error("font file \"" + file->string() + "\" is not a usable font; texts are not drawn");
        main_.close();
        return;
    }
    if (!fallbackFile) fallbackFile = FontLocator::findFallback();
    if (!fallbackFile) {
        Log::warning("no fallback font found (install fonts-dejavu-core); symbols the game font lacks show as boxes");
    } else if (!fallbackFile->empty() && (!fallback_.load(*fallbackFile) || !fallback_.at(rasterSize(32)))) {
        Log::warning("fallback font file \"" + fallbackFile->string() +
                     "\" is not a usable font; symbols the game font lacks show as boxes");
        fallback_.close();
    }
    if (!kanjiFallbackFile) kanjiFallbackFile = FontLocator::findKanjiFallback();
    if (!kanjiFallbackFile) {
        Log::warning("no kanji fallback font found (install fonts-ipaexfont-gothic); rare kanji show as boxes");
    } else if (!kanjiFallbackFile->empty() && (!kanji_.load(*kanjiFallbackFile) || !kanji_.at(rasterSize(32)))) {
        Log::warning("kanji fallback font file \"" + kanjiFallbackFile->string() +
                     "\" is not a usable font; rare kanji show as boxes");
        kanji_.close();
    }
}

SdlFonts::~SdlFonts() {
    // Every font is closed before the font library shuts down.
    main_.close();
    fallback_.close();
    kanji_.close();
    // Quits only after a TTF_Init that succeeded, which includes the case where the game font then
    // proved unusable.
    if (ttfStarted_) TTF_Quit();
}

int SdlFonts::rasterSize(float pixelSize) {
    int r = static_cast<int>(std::lround(pixelSize));
    // Above 160 the size snaps to the nearest multiple of 8, so a growing text needs fewer open
    // sizes: 165 / 8 = 20.6 rounds to 21, giving 168. The clamp then holds the result to 1..400,
    // so a size of 0 still opens a font.
    if (r > kExactUpTo) r = static_cast<int>(std::lround(pixelSize / 8)) * 8;
    return std::clamp(r, 1, kMaxRasterSize);
}

TTF_Font* SdlFonts::font(int size) const { return main_.at(size); }

TTF_Font* SdlFonts::fallbackFont(int size) const { return fallback_.at(size); }

TTF_Font* SdlFonts::pieceFont(const Piece& piece, int size) const {
    TTF_Font* f = piece.face == Face::Fallback ? fallback_.at(size)
                  : piece.face == Face::Kanji  ? kanji_.at(size)
                                               : nullptr;
    // A fallback that fails to open at this size gives way to the game font; the result is null
    // only if that fails as well.
    return f ? f : font(size);
}

bool SdlFonts::needsFallback(std::string_view utf8) const {
    if (!fallback_.loaded() && !kanji_.loaded()) return false;
    for (std::size_t i = 0; i < utf8.size();) {
        // Letters, digits and ASCII punctuation are the game font's.
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        // utf8::next moves i past the character, so the loop has no step of its own.
        if (faceOf(utf8::next(utf8, i)) != Face::Main) return true;
    }
    return false;
}

void SdlFonts::pieces(std::string_view utf8, std::vector<Piece>& out) const {
    out.clear();
    std::size_t start = 0;
    Face current = Face::Main;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        const Face face = faceOf(utf8::next(utf8, i));
        // A piece is cut only where the face changes. The test on start keeps the first character
        // from closing an empty piece when it is not the game font's.
        if (at > start && face != current) {
            out.push_back({utf8.substr(start, at - start), current != Face::Main, current});
            start = at;
        }
        current = face;
    }
    // The last piece has no face change after it to close it.
    if (start < utf8.size()) out.push_back({utf8.substr(start), current != Face::Main, current});
}

float SdlFonts::width(std::string_view utf8, float pixelSize) const {
    const int r = rasterSize(pixelSize);
    TTF_Font* f = font(r);
    if (!f) return fixed_.width(utf8, pixelSize);
    if (utf8.empty()) return 0;
    int total = 0;
    if (!needsFallback(utf8)) {
        int h = 0;
        // The string copy supplies the terminating null that SDL_ttf needs and a string_view does
        // not promise.
        if (TTF_SizeUTF8(f, std::string(utf8).c_str(), &total, &h) != 0) return fixed_.width(utf8, pixelSize);
    } else {
        // scratch_ is reused between calls to save allocations, so this const method changes
        // shared state and must not run on two threads at once.
        pieces(utf8, scratch_);
        for (const Piece& p : scratch_) {
            int w = 0, h = 0;
            TTF_Font* pf = pieceFont(p, r);
            // One piece that fails drops the partial total and measures the whole text with
            // fixed_, so the two kinds of metrics never mix.
            if (TTF_SizeUTF8(pf, std::string(p.text).c_str(), &w, &h) != 0) return fixed_.width(utf8, pixelSize);
            total += w;
        }
    }
    // Scales from the raster size back to the size asked for: at 170 the raster size is 168, so 84
    // raster pixels become 84 * 170 / 168 = 85.
    return static_cast<float>(total) * pixelSize / static_cast<float>(r);
}

float SdlFonts::lineHeight(float pixelSize) const {
    const int r = rasterSize(pixelSize);
    TTF_Font* f = font(r);
    if (!f) return fixed_.lineHeight(pixelSize);
    return static_cast<float>(TTF_FontLineSkip(f)) * pixelSize / static_cast<float>(r);
}

}  // namespace engine
