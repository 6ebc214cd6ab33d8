/*
 * Keeps one process-wide map from path to picture, filled on demand. get() looks a path up and
 * calls load() on a miss, which starts from placeholder values and fills in what it finds.
 * Placeholders are cached as well, so a missing picture is searched for and logged once until
 * clear().
 */
#include "engine/render/sprites.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/picture_info.h"

namespace engine {

namespace {

const std::vector<std::string_view> kExtensions = {".svg", ".png"};

struct Library {
    std::mutex mutex;
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
};

Library& library() {
    static Library lib;
    return lib;
}

std::shared_ptr<const Picture> load(std::string_view path) {
    auto picture = std::make_shared<Picture>();
    picture->id = Picture::nextId();
    picture->path = std::string(path);
    picture->width = picture->height = Sprites::kPlaceholderSize;
    const auto file = Resources::find(path, kExtensions);
    if (!file) {
        Log::warning("picture not found: \"" + std::string(path) +
                     "\" (no .svg or .png under the resource folders); drawing a placeholder");
        return picture;
    }
    picture->file = *file;
    picture->kind = file->extension() == ".png" ? Picture::Kind::Png : Picture::Kind::Svg;
    if (const auto size = PictureInfo::readSize(*file)) {
        // Rounds to the nearest pixel, with 1 as the least: 63.5 gives 64, 0.2 gives 1.
        picture->width = std::max(1, static_cast<int>(size->x + 0.5f));
        picture->height = std::max(1, static_cast<int>(size->y + 0.5f));
    } else {
        Log::warning("picture \"" + std::string(path) + "\" declares no size; using " +
                     std::to_string(Sprites::kPlaceholderSize) + " px");
    }
    return picture;
}

}  // namespace

Sprite Sprites::get(std::string_view path) {
    Library& lib = library();
    // Held while loading too, so two threads asking for the same new path cannot load it twice.
    std::lock_guard lock(lib.mutex);
    auto it = lib.pictures.find(path);
    if (it == lib.pictures.end()) it = lib.pictures.emplace(std::string(path), load(path)).first;
    return Sprite(it->second);
}

bool Sprites::exists(std::string_view path) { return Resources::find(path, kExtensions).has_value(); }

void Sprites::clear() {
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    // Sprites already handed out keep their picture alive; a later get() makes a new one with a
    // new id, so old and new sprites compare unequal.
    lib.pictures.clear();
}

}  // namespace engine
