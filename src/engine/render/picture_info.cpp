/*
 * Finds a picture's nominal size by looking at the first bytes of its file. readSize() loads one
 * block and hands it to the PNG or the SVG reader by file extension. The SVG reader does no real
 * XML parsing: it cuts out the text of the first svg tag and searches that for attributes.
 * Anything unreadable, malformed or without a usable size gives nothing rather than an exception
 * or a guess.
 */
#include "engine/render/picture_info.h"

#include <charconv>
#include <fstream>
#include <string>

namespace engine {

namespace {

// The value of attribute `name` in an element's text, if present.
std::optional<std::string_view> attribute(std::string_view element, std::string_view name) {
    std::size_t at = 0;
    while ((at = element.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so that "width" is not found inside "stroke-width";
        // the search then goes on behind that match.
        const bool wordStart = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' ||
                                          element[at - 1] == '\t' || element[at - 1] == '\r');
        std::size_t k = at + name.size();
        while (k < element.size() && element[k] == ' ') ++k;
        if (wordStart && k < element.size() && element[k] == '=') {
            ++k;
            while (k < element.size() && element[k] == ' ') ++k;
            if (k >= element.size() || (element[k] != '"' && element[k] != '\'')) return std::nullopt;
            const char quote = element[k];
            const std::size_t end = element.find(quote, k + 1);
            if (end == std::string_view::npos) return std::nullopt;
            return element.substr(k + 1, end - k - 1);
        }
        at += name.size();
    }
    return std::nullopt;
}

// A length in pixels: a number with no unit or "px"; nothing for % and other units.
std::optional<float> pixels(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The negated test turns away NaN as well as zero and negative lengths.
    if (ec != std::errc() || !(value > 0)) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(v.data() + v.size() - end));
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// A viewBox is "min-x min-y width height", parted by spaces or commas: "0 0 24 16" gives 24 x 16.
// The first two numbers must parse but are not used.
std::optional<Vec2> viewBoxSize(std::string_view v) {
    float n[4];
    const char* p = v.data();
    const char* end = v.data() + v.size();
    for (float& x : n) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        const auto [next, ec] = std::from_chars(p, end, x);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    if (!(n[2] > 0) || !(n[3] > 0)) return std::nullopt;
    return Vec2{n[2], n[3]};
}

}  // namespace

std::optional<Vec2> PictureInfo::svgSize(std::string_view doc) {
    const std::size_t open = doc.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = doc.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // Ends before the '>', so attributes of child elements cannot be taken for the root's.
    const std::string_view element = doc.substr(open, close - open);
    const auto w = attribute(element, "width");
    const auto h = attribute(element, "height");
    if (w && h) {
        const auto pw = pixels(*w), ph = pixels(*h);
        // Both lengths must be usable: width="100%" with height="50" falls through to the viewBox,
        // as mixing the two sources could distort the aspect.
        if (pw && ph) return Vec2{*pw, *ph};
    }
    if (const auto box = attribute(element, "viewBox")) return viewBoxSize(*box);
    return std::nullopt;
}

std::optional<Vec2> PictureInfo::pngSize(std::string_view h) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of
    // "IHDR", then width at 16 and height at 20.
    if (h.size() < 24 || !h.starts_with(signature) || h.substr(12, 4) != "IHDR") return std::nullopt;
    const auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Most significant byte first: 00 00 01 40 gives 320. The cast keeps bytes above 127 from
        // being sign-extended over the higher bits.
        for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(h[at + k]);
        return v;
    };
    const std::uint32_t w = be32(16), ht = be32(20);
    // Sides up to 65535 are held exactly by a float.
    if (w == 0 || ht == 0 || w > 65535 || ht > 65535) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(ht)};
}

std::optional<Vec2> PictureInfo::readSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The svg tag has to end within these 4096 bytes to be found; a shorter file is cut to what
    // was read.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    // The comparison is case-sensitive, and every other extension is read as SVG.
    if (file.extension() == ".png") return pngSize(head);
    return svgSize(head);
}

}  // namespace engine
