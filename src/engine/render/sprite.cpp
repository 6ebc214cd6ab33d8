/*
 * Makes sprites over shared pictures and hands out picture ids; the with-methods change one field
 * of a copy, leaving the original sprite as it was.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>

namespace engine {

std::uint64_t Picture::nextId() {
    // Atomic, so threads making pictures at once get different ids; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Sprite::Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {
    if (picture_) region_ = {0, 0, static_cast<float>(picture_->width), static_cast<float>(picture_->height)};
}

Sprite Sprite::solid(Color color, Vec2 size) {
    auto picture = std::make_shared<Picture>();
    picture->id = Picture::nextId();
    picture->kind = Picture::Kind::Solid;
    // Fractions are cut and each side is at least 1: {0.5, 3.9} gives 1 x 3.
    picture->width = std::max(1, static_cast<int>(size.x));
    picture->height = std::max(1, static_cast<int>(size.y));
    picture->solid = color;
    return Sprite(std::move(picture));
}

const std::string& Sprite::path() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return picture_ ? picture_->path : none;
}

Sprite Sprite::withRegion(Rect r) const {
    Sprite copy = *this;
    if (!picture_) return copy;
    const Rect whole{0, 0, static_cast<float>(picture_->width), static_cast<float>(picture_->height)};
    copy.region_ = intersect(r, whole);
    return copy;
}

Sprite Sprite::withPivot(Vec2 pivot) const {
    Sprite copy = *this;
    copy.pivot_ = pivot;
    return copy;
}

Sprite Sprite::withPixelsPerUnit(float pixelsPerUnit) const {
    Sprite copy = *this;
    // Zero, negative or NaN keeps the old scale, which size() divides by.
    if (pixelsPerUnit > 0) copy.pixelsPerUnit_ = pixelsPerUnit;
    return copy;
}

}  // namespace engine
