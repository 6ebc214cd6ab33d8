#pragma once
// The game's font through SDL_ttf, opened once per raster size from one copy
// of the file in memory. Texts are rasterised at whole pixel sizes up to
// 160 px (blitted unscaled, the crispest and the software renderer's fast
// path), in steps of 8 px above, and scaled to the size asked for; metrics
// are scaled the same way.
// Characters the game font has no glyph for (※ ♪ ★ and other symbols) come
// from a fallback font, character by character: pieces() splits a text into
// runs of one font each, and width() measures it the way it is drawn.
// Kanji that neither has (rare ones a dictionary meaning may hold) come from
// a third, kanji fallback font the same way.
// Without a font file it logs once and measures like FixedFontMetrics.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/fixed_font_metrics.h"
#include "engine/render/font_metrics.h"
#include "engine/render/sdl_font_face.h"

namespace engine {

class SdlFonts : public FontMetrics {
public:
    static constexpr int kMaxRasterSize = 400;
    static constexpr int kExactUpTo = 160;
    static constexpr std::size_t kOpenSizes = SdlFontFace::kOpenSizes;

    // The file from FontLocator when none is given; the fallbacks from FontLocator::findFallback
    // and FontLocator::findKanjiFallback unless given (an empty path: none).
    explicit SdlFonts(std::optional<std::filesystem::path> file = std::nullopt,
                      std::optional<std::filesystem::path> fallbackFile = std::nullopt,
                      std::optional<std::filesystem::path> kanjiFallbackFile = std::nullopt);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool available() const { return main_.loaded(); }
    static int rasterSize(float pixelSize);
    // The font at a raster size; null without a font file.
    TTF_Font* font(int rasterSize) const;
    // The fallback font at a raster size; null without one.
    TTF_Font* fallbackFont(int rasterSize) const;

    // Which font draws a character: the game font, the symbol fallback, the kanji fallback.
    enum class Face : std::uint8_t { Main, Fallback, Kanji };
    // A stretch of text drawn with one font.
    struct Piece {
        std::string_view text;
        bool fallback = false;  // not the game font
        Face face = Face::Main;
    };
    // The font that draws a piece at a raster size (the game font when its own is missing).
    TTF_Font* pieceFont(const Piece& piece, int rasterSize) const;
    // True when some character of `utf8` is drawn with the fallback font.
    bool needsFallback(std::string_view utf8) const;
    // `utf8` in pieces of one font each, in order (cleared first).
    void pieces(std::string_view utf8, std::vector<Piece>& out) const;

    float width(std::string_view utf8, float pixelSize) const override;
    float lineHeight(float pixelSize) const override;

private:
    // The first font of the chain that has the character (else the game font, which draws its box).
    Face faceOf(char32_t cp) const {
        if (main_.provides(cp)) return Face::Main;
        if (fallback_.provides(cp)) return Face::Fallback;
        if (kanji_.provides(cp)) return Face::Kanji;
        return Face::Main;
    }

    SdlFontFace main_;
    SdlFontFace fallback_;
    SdlFontFace kanji_;
    FixedFontMetrics fixed_;
    mutable std::vector<Piece> scratch_;
    bool ttfStarted_ = false;
};

}  // namespace engine
