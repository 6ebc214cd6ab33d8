#pragma once
// A text drawn in the world (the letter on a block), not on a screen canvas.
//
// One em is fontSize x characterSize world units, times the object's vertical
// scale; the block of text is anchored at the object's position by `hAlign`
// and `vAlign` (Left: the text starts at the position; Top: it hangs below
// it). Rich-text colour tags apply as on labels. Rotation is not applied.
#include <string>

#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/text_draw.h"

namespace engine {

class WorldText : public Renderer {
public:
    WorldText() = default;
    explicit WorldText(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlignment(HAlign h, VAlign v) {
        hAlign_ = h;
        vAlign_ = v;
    }
    bool richText() const { return richText_; }
    void setRichText(bool rich) { richText_ = rich; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // The em size in output pixels through this camera.
    float pixelSize(const Camera& camera) const;

    void draw(RenderDevice& device, const Camera& camera) const override;

private:
    std::string text_;
    int fontSize_ = 32;
    float characterSize_ = 1;
    Color color_ = Color::white();
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    bool richText_ = true;
    float lineSpacing_ = 1;
};

}  // namespace engine
