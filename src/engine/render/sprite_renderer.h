#pragma once
// Draws a sprite at its object's place in the world: the sprite's pivot at the
// object's position, its size in world units times the object's scale, turned
// by the object's rotation, tinted by `color` (alpha included).
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // World-space bounds ignoring rotation (origin bottom-left, y up); empty without a sprite.
    Rect worldBounds() const;

    void draw(RenderDevice& device, const Camera& camera) const override;

private:
    Sprite sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
