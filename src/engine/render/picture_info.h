#pragma once
// Reads a picture file's nominal size from its header, without decoding it:
// an SVG's width and height attributes (or its viewBox when they are missing
// or relative), a PNG's header. Headless runs know sprite sizes this way.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/vec2.h"

namespace engine {

class PictureInfo {
public:
    static std::optional<Vec2> readSize(const std::filesystem::path& file);
    // The size declared by an SVG document's root element.
    static std::optional<Vec2> svgSize(std::string_view document);
    // The size in the first bytes of a PNG file.
    static std::optional<Vec2> pngSize(std::string_view header);
};

}  // namespace engine
