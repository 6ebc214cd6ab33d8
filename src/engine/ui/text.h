#pragma once
// A text label: rich-text colour markup (<color='#FFFF99'>..</color>), a font
// size in canvas units, alignment inside its rectangle, wrapping at the
// rectangle's width and line spacing. Labels do not catch touches unless
// raycastTarget is switched on, so a caption never takes a tap from the board.
#include <string>

#include "engine/render/text_draw.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class FontMetrics;

class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool richText() const { return richText_; }
    void setRichText(bool on) { richText_ = on; }

    // The draw request in canvas units (box = the local rectangle); the canvas
    // renderer scales it to pixels. The view points into this label.
    TextDraw drawRequest() const;
    // The size the text needs, in canvas units, wrapped at the rectangle's width when wrap is on.
    Vec2 preferredSize(const FontMetrics& metrics) const;

    void draw(RenderDevice& device, const Canvas& canvas, Color color) const override;

private:
    std::string text_;
    int fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool richText_ = true;
};

}  // namespace engine
