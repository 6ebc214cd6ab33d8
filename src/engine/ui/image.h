#pragma once
// A picture (or, with no sprite, a flat rectangle of its colour) filling its
// rectangle. Sliced images keep their border pixels unscaled and stretch the
// middle; preserveAspect fits the picture inside the rectangle, centred.
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };
    // Border widths in the sprite's pixels, for sliced images.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Image() = default;
    explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    Border border() const { return border_; }
    void setBorder(Border border) { border_ = border; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite's size in units.
    void setNativeSize();

    void draw(RenderDevice& device, const Canvas& canvas, Color color) const override;

private:
    Rect fittedRect() const;  // the local rectangle, narrowed to the picture's aspect if asked
    void drawSliced(RenderDevice& device, const Canvas& canvas, const SpriteDraw& whole) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    Border border_;
    bool preserveAspect_ = false;
};

}  // namespace engine
