#pragma once
// A sprite: a region of a picture with a pivot and a pixels-per-unit scale.
// A cheap value (it shares its picture); an empty sprite draws nothing.
// Sizes: the region is in the picture's nominal pixels (origin top-left);
// size() is in world units (region / pixelsPerUnit); the pivot is a fraction
// of the region with the origin bottom-left, (0.5, 0.5) its centre.
#include <memory>
#include <string>

#include "engine/core/vec2.h"
#include "engine/render/picture.h"
#include "engine/render/rect.h"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    // The whole picture, pivot at its centre, one pixel per unit.
    explicit Sprite(std::shared_ptr<const Picture> picture);
    // A flat colour of `size` pixels (a 1x1 texture of one colour, the usual way
    // to draw a full-screen fade or a dimmed popup background).
    static Sprite solid(Color color, Vec2 size = {1, 1});

    bool empty() const { return picture_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    // A placeholder for a picture that was not found (drawn as a checker).
    bool missing() const { return picture_ && picture_->kind == Picture::Kind::Missing; }

    const Picture* picture() const { return picture_.get(); }
    const std::shared_ptr<const Picture>& sharedPicture() const { return picture_; }
    const std::string& path() const;
    Rect region() const { return region_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 size() const { return {region_.w / pixelsPerUnit_, region_.h / pixelsPerUnit_}; }

    // Copies with one setting changed. A region is clamped to the picture.
    Sprite withRegion(Rect regionPixels) const;
    Sprite withPivot(Vec2 pivot) const;
    Sprite withPixelsPerUnit(float pixelsPerUnit) const;

    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.picture_ == b.picture_ && a.region_ == b.region_ && a.pivot_ == b.pivot_ &&
               a.pixelsPerUnit_ == b.pixelsPerUnit_;
    }

private:
    std::shared_ptr<const Picture> picture_;
    Rect region_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
