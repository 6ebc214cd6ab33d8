#pragma once
// One font file for SDL_ttf: its bytes mapped (or, where files cannot be
// mapped, read into memory), opened at each raster
// size it is asked for (a few sizes kept open, the one used longest ago given
// up first), and which characters it has a glyph for, remembered per
// character so texts can be split between fonts cheaply.
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontFace {
public:
    static constexpr std::size_t kOpenSizes = 8;

    SdlFontFace() = default;
    ~SdlFontFace() { close(); }
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    // Maps (or reads) the whole file; false (and nothing kept) when it cannot be read.
    bool load(const std::filesystem::path& file);
    bool loaded() const { return size_ > 0; }
    // Closes every open size and forgets the file (before SDL_ttf shuts down).
    void close();

    // The font at a raster size; null when the file is not loaded or does not open.
    TTF_Font* at(int size) const;
    // Whether the font has a glyph of its own for `cp` (false when not loaded).
    bool provides(char32_t cp) const;

private:
    const unsigned char* data() const { return mapped_ ? mapped_ : bytes_.data(); }

    const unsigned char* mapped_ = nullptr;
    std::vector<unsigned char> bytes_;
    std::size_t size_ = 0;
    struct Open {
        TTF_Font* font;  // null: the size failed to open
        std::uint64_t lastUse;
    };
    mutable std::map<int, Open> open_;
    mutable std::uint64_t useClock_ = 0;
    // Basic Multilingual Plane characters already asked about: 0 not yet, 1 has a glyph, 2 has none.
    mutable std::vector<std::uint8_t> known_;
};

}  // namespace engine
