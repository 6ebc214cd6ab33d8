#pragma once
// Finds the font file for every text: a Japanese-capable bold sans serif.
// Order: the PELLUME_FONT environment variable, a fixed list of the Debian
// paths of the M+ fonts (fast and the same on every machine), then fontconfig
// (fc-match) for other systems. Nothing when no font is found.
//
// The fallback font draws the symbols the game font lacks (※ ♪ ★ ♥ ① →):
// DejaVu Sans Bold from fonts-dejavu-core, then fontconfig's DejaVu Sans.
//
// The kanji fallback draws the kanji the game font lacks (M+ has only the
// common ones; a dictionary meaning may hold any of JIS X 0208 and 0213):
// IPAex Gothic from fonts-ipaexfont-gothic, then Noto Sans CJK, then
// fontconfig's best Japanese gothic. The dictionary builder checks every
// meaning against this same chain.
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

    static const std::vector<std::filesystem::path>& knownKanjiFallbackPaths();
    static std::optional<std::filesystem::path> findKanjiFallback();
};

}  // namespace engine
