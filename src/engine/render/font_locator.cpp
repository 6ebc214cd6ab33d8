/*
 * Tests candidate font paths on disk and returns the first that is a regular file. Each of the
 * three searches walks its fixed list and asks fontconfig through fc-match only when the list
 * gives nothing. The kanji search may also run the other two, to tell a real match from a font
 * they already supply. Search results are not kept, so each call looks at the disk again and may
 * start processes.
 */
#include "engine/render/font_locator.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing.
std::optional<std::filesystem::path> existing(const std::filesystem::path& p) {
    std::error_code ec;
    if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

// fontconfig's best match for `pattern`; nothing if fc-match is absent.
std::optional<std::filesystem::path> fontconfigMatch(const std::string& pattern) {
    // The pattern lands inside single quotes in a shell command, so it must not contain a quote
    // itself; the callers here pass fixed literals.
    FILE* pipe = popen(("fc-match -f '%{file}' '" + pattern + "' 2>/dev/null").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // Without fc-match the shell still starts but prints nothing to the pipe, so the empty path is
    // turned into "nothing" here.
    return existing(out);
}

}  // namespace

const std::vector<std::filesystem::path>& FontLocator::knownPaths() {
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
        "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
        "/usr/share/fonts/truetype/mplus/mplus-1c-bold.ttf",
        "/usr/share/fonts/truetype/mplus/mplus-1p-bold.ttf",
        "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
        "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
    };
    return paths;
}

std::optional<std::filesystem::path> FontLocator::find() {
    // A non-empty variable decides alone: if it names no regular file the result is nothing, and
    // neither the list nor fontconfig is tried. An empty variable counts as unset.
    if (const char* env = std::getenv("PELLUME_FONT"); env && *env) return existing(env);
    for (const auto& p : knownPaths())
        if (auto found = existing(p)) return found;
    return fontconfigMatch("M PLUS 1:bold:lang=ja");
}

const std::vector<std::filesystem::path>& FontLocator::knownFallbackPaths() {
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return paths;
}

std::optional<std::filesystem::path> FontLocator::findFallback() {
    for (const auto& p : knownFallbackPaths())
        if (auto found = existing(p)) return found;
    return fontconfigMatch("DejaVu Sans:bold");
}

const std::vector<std::filesystem::path>& FontLocator::knownKanjiFallbackPaths() {
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    return paths;
}

std::optional<std::filesystem::path> FontLocator::findKanjiFallback() {
    for (const auto& p : knownKanjiFallbackPaths())
        if (auto found = existing(p)) return found;
    auto match = fontconfigMatch("IPAexGothic:lang=ja");
    // fontconfig answers with some font for any pattern: the game font or the symbol font is no kanji fallback
    if (match && (match == find() || match == findFallback())) return std::nullopt;
    return match;
}

}  // namespace engine
