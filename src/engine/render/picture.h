#pragma once
// A picture as the render back ends see it: where it comes from and its
// nominal size in pixels. Made by Sprites (files) or Sprite::solid (a flat
// colour); back ends rasterise and cache it by `id`. SDL-free, so headless runs
// know every sprite's size without a GPU texture.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/color.h"

namespace engine {

struct Picture {
    enum class Kind {
        Svg,      // vector file: rasterised at the size it is drawn
        Png,      // bitmap file: loaded once
        Solid,    // one flat colour (`solid`), no file
        Missing,  // no file found: drawn as a magenta checker placeholder
    };

    std::uint64_t id = 0;        // unique among live pictures, for back-end caches
    Kind kind = Kind::Missing;
    std::string path;            // resource path without extension ("" for solids)
    std::filesystem::path file;  // the file found, empty when none
    int width = 0;               // nominal size in pixels
    int height = 0;
    Color solid;                 // Kind::Solid only

    static std::uint64_t nextId();
};

}  // namespace engine
