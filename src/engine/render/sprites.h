#pragma once
// The sprite library: pictures by resource path without extension
// ("StageIMG/green_glass" finds StageIMG/green_glass.svg, else .png, through
// engine::Resources), loaded once and cached. Loading reads only the size; a
// back end decodes the picture when it first draws it.
//
// A missing picture logs one line naming the path and gives a placeholder
// sprite (drawn as a magenta checker) of kPlaceholderSize; it never fails.
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class Sprites {
public:
    static constexpr int kPlaceholderSize = 64;

    static Sprite get(std::string_view path);
    // True when the path names a picture file (no log line, nothing cached).
    static bool exists(std::string_view path);
    // Forgets every cached picture (after the resource roots change; tests).
    static void clear();
};

}  // namespace engine
