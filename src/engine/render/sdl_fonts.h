#pragma once
// The game's font through SDL_ttf, opened once per raster size from one copy
// of the file in memory. Texts are rasterised at whole pixel sizes up to
// 160 px (blitted unscaled, the crispest and the software renderer's fast
// path), in steps of 8 px above, and scaled to the size asked for; metrics
// are scaled the same way.
// Without a font file it logs once and measures like FixedFontMetrics.
#include <cstdint>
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
    static constexpr int kExactUpTo = 160;
    static constexpr std::size_t kOpenSizes = 8;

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
    struct Open {
        TTF_Font* font;  // null: the size failed to open
        std::uint64_t lastUse;
    };
    mutable std::map<int, Open> fonts_;
    mutable std::uint64_t useClock_ = 0;
    FixedFontMetrics fallback_;
    bool ttfStarted_ = false;
};

}  // namespace engine
