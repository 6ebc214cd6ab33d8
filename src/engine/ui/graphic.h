#pragma once
// Base of everything a canvas draws (Image, Text).
//
// Two colours multiply into what is drawn: color(), the graphic's own colour
// (scene data, animations), and tint(), a second colour that belongs to the
// controls: a button's colour set and the cross-fades (popup backgrounds fade
// their alpha here) act on the tint and leave color() alone. Group alpha of
// every CanvasGroup above multiplies on top.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderDevice;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }

    Color tint() const { return tint_; }
    void setTint(Color tint);
    void setTintAlpha(float alpha);
    // Fades the tint towards `target` over `duration` seconds (0: at once),
    // counted in game time or, with ignoreTimeScale, in real time. Without
    // useAlpha the tint's alpha stays. A new fade replaces a running one.
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool fading() const { return fade_.active; }

    // Whether a touch on this graphic is caught (and taken from the board).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform& rectTransform() const;
    // color() x tint() x the group alpha above: what the canvas draws.
    Color drawnColor() const;

    // Draws this graphic in screen pixels in `color` (its drawn colour, which the
    // canvas renderer works out on its walk); called in drawing order.
    virtual void draw(RenderDevice& device, const Canvas& canvas, Color color) const = 0;

protected:
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}
    void update() override;

private:
    struct Fade {
        bool active = false;
        Color from, to;
        float duration = 0, elapsed = 0;
        bool unscaled = false;
        bool useRgb = true, useAlpha = true;
        unsigned long long startFrame = 0;  // the fade moves from the next frame on
    };
    void startFade(Color target, float duration, bool ignoreTimeScale, bool useRgb, bool useAlpha);

    mutable Handle<RectTransform> rect_;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_;
    Fade fade_;
};

}  // namespace engine
