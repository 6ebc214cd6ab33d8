#pragma once
// Finds the font file for every text: a Japanese-capable bold sans serif.
// Order: the PELLUME_FONT environment variable, a fixed list of the Debian
// paths of the M+ fonts (fast and the same on every machine), then fontconfig
// (fc-match) for other systems. Nothing when no font is found.
//
// The fallback font draws the symbols the game font lacks (※ ♪ ★ ♥ ① →):
// DejaVu Sans Bold from fonts-dejavu-core, then fontconfig's DejaVu Sans.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class FontLocator {
public:
    static const std::vector<std::filesystem::path>& knownPaths();
    static std::optional<std::filesystem::path> find();

    static const std::vector<std::filesystem::path>& knownFallbackPaths();
    static std::optional<std::filesystem::path> findFallback();
};

}  // namespace engine
