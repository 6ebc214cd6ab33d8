#pragma once
// Which characters a chain of font files can draw: the game draws a text
// with its own font and takes each character it lacks from the next font of
// the chain, so a character is drawable when any font of the chain has a
// glyph for it. Read with FreeType, as SDL_ttf reads them in the game.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace ejdict {

class FontCoverage {
public:
    // Throws std::runtime_error naming a file that is not a readable font.
    explicit FontCoverage(const std::vector<std::filesystem::path>& files);
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    bool drawable(char32_t c) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
    // Basic Multilingual Plane characters already asked about: 0 not yet, 1 drawable, 2 not.
    mutable std::vector<std::uint8_t> known_;
};

}  // namespace ejdict
