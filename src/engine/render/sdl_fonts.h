#pragma once
// The game's font through SDL_ttf, opened once per raster size from one copy
// of the file in memory. Texts are rasterised at a few sizes only: exact up
// to 40 px, then in steps of 4 px (a swelling letter grows by one size a
// frame), and scaled to the size asked for; metrics are scaled the same way.
// Without a font file it logs once and measures like FixedFontMetrics.
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/fixed_font_metrics.h"
#include "engine/render/font_metrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts : public FontMetrics {
public:
    static constexpr int kMaxRasterSize = 400;

    // The file from FontLocator when none is given.
    explicit SdlFonts(std::optional<std::filesystem::path> file = std::nullopt);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool available() const { return !bytes_.empty(); }
    static int rasterSize(float pixelSize);
    // The font at a raster size; null without a font file.
    TTF_Font* font(int rasterSize) const;

    float width(std::string_view utf8, float pixelSize) const override;
    float lineHeight(float pixelSize) const override;

private:
    std::vector<unsigned char> bytes_;
    mutable std::map<int, TTF_Font*> fonts_;
    FixedFontMetrics fallback_;
    bool ttfStarted_ = false;
};

}  // namespace engine
