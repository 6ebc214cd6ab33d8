/*
 * Cuts pictures into named sprites and caches them by sheet path. Layouts are kept apart from the
 * cache: DefineSheet only records how a sheet is cut, Load slices the picture through SlicesOf and
 * stores the result, and GetSpriteByName reads what Load has stored. A sheet therefore has to be
 * defined before it is loaded, and loaded before its sprites can be found.
 */
#include "ui/sprite_sheet_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/sprites.h"

std::map<std::string, std::map<std::string, engine::Sprite>> SpriteSheetManager::spriteSheets;

namespace {

// The sheets the game ships, by the path it loads them with.
std::map<std::string, SpriteSheetLayout>& layouts() {
    // Built on the first call and shared by DefineSheet and Load from then on.
    static std::map<std::string, SpriteSheetLayout> known = {
        {"IconAtlas",
         {"UI/IconAtlas",
          128,
          {"star_on", "star_off", "new_badge", "unread_dot", "icon_wordbook", "icon_timer", "lock", "icon_share"}}},
    };
    return known;
}

}  // namespace

void SpriteSheetManager::DefineSheet(const std::string& path, SpriteSheetLayout layout) {
    // Sprites already cached from an earlier layout stay; the new layout takes effect at the next
    // Load.
    layouts()[path] = std::move(layout);
}

std::vector<std::pair<std::string, engine::Sprite>> SpriteSheetManager::SlicesOf(const SpriteSheetLayout& layout) {
    std::vector<std::pair<std::string, engine::Sprite>> slices;
    const engine::Sprite whole = engine::Sprites::get(layout.picture);
    // The negated test also rejects a NaN cell size, and it keeps zero out of the divisions below.
    if (whole.missing() || !(layout.cellSize > 0)) return slices;
    const engine::Rect picture = whole.region();
    // Rounding down drops partial cells: a picture 300 wide with cells of 128 has 2 columns.
    const int columns = static_cast<int>(std::floor(picture.w / layout.cellSize));
    const int rows = static_cast<int>(std::floor(picture.h / layout.cellSize));
    const int cells = columns * rows;
    // A picture smaller than one cell gives cells = 0, so the loop body never runs and i % columns
    // cannot divide by zero.
    for (int i = 0; i < static_cast<int>(layout.names.size()) && i < cells; ++i) {
        // With 4 columns and cells of 128, i = 5 is column 1 of row 1, so its region starts at
        // (128, 128).
        const float x = static_cast<float>(i % columns) * layout.cellSize;
        const float y = static_cast<float>(i / columns) * layout.cellSize;
        slices.emplace_back(layout.names[static_cast<std::size_t>(i)],
                            whole.withRegion({x, y, layout.cellSize, layout.cellSize}));
    }
    if (static_cast<int>(layout.names.size()) > cells)
        engine::Log::warning("sprite sheet \"" + layout.picture + "\" has " + std::to_string(cells) +
                             " cells for " + std::to_string(layout.names.size()) + " names; the rest are left out");
    return slices;
}

void SpriteSheetManager::Load(const std::string& path) {
    // operator[] creates the entry before the layout is looked up, so even a failed load leaves
    // the path in the cache.
    std::map<std::string, engine::Sprite>& sheet = spriteSheets[path];
    const auto layout = layouts().find(path);
    if (layout == layouts().end()) {
        engine::Log::warning("no sprite sheet is known as \"" + path + "\"; nothing loaded");
        return;
    }
    // Loading a path again only adds names that are not there yet; it does not refresh cached
    // sprites.
    for (auto& [name, sprite] : SlicesOf(layout->second)) sheet.try_emplace(name, std::move(sprite));
}

engine::Sprite SpriteSheetManager::GetSpriteByName(const std::string& path, const std::string& name) {
    // find, unlike operator[], adds no entry for a path that was never loaded.
    const auto sheet = spriteSheets.find(path);
    if (sheet == spriteSheets.end()) return {};
    const auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? engine::Sprite{} : sprite->second;
}
