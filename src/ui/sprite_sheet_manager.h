#pragma once
// A cache of sprite sheets: sheet path -> (sprite name -> sprite), filled by
// Load and read by name.
//
// A sheet is one picture cut into a grid of square cells, read left to right
// and then top to bottom, one sprite name per cell (SpriteSheetLayout). The
// game's "IconAtlas" sheet is known from the start; DefineSheet adds others.
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

struct SpriteSheetLayout {
    std::string picture;             // resource path of the picture ("UI/IconAtlas")
    float cellSize = 128;            // cell edge in picture pixels
    std::vector<std::string> names;  // one per cell, in reading order
};

class SpriteSheetManager {
public:
    static std::map<std::string, std::map<std::string, engine::Sprite>> spriteSheets;

    // Adds every sprite of the sheet at `path` under its name; a name already in
    // the cache keeps its first sprite. An unknown sheet leaves an empty entry
    // (and a line in the log).
    static void Load(const std::string& path);
    // The sprite, or an empty one when the sheet or the name is not in the cache.
    static engine::Sprite GetSpriteByName(const std::string& path, const std::string& name);

    // Makes a sheet known to Load (replacing a layout of the same path).
    static void DefineSheet(const std::string& path, SpriteSheetLayout layout);
    // The sprites of a sheet in cell order, names repeated as the layout has them.
    static std::vector<std::pair<std::string, engine::Sprite>> SlicesOf(const SpriteSheetLayout& layout);
};
