#pragma once
// TintedButton: a button that darkens every image under it while it is held
// with the pointer over it, and brightens them back when the pointer leaves
// or lets go. It clicks when the pointer is released over it.
//
// A tint moves the images' own colour (red, green and blue, not alpha) in 20
// steps of 0.01, 0.01 s of game time apart: m_colorOffset in all. Steps are
// relative, so a brighten that overlaps a darken still ends where it began.
// A button switched off mid-tint (say its click hides its panel) applies the
// remaining steps at once, so it never comes back a shade darker.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"

namespace Brisel {

class TintedButton : public engine::Component,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler {
public:
    static constexpr float m_colorOffset = 0.2f;
    static constexpr int kTintSteps = 20;
    static constexpr double kTintStepSeconds = 0.01;

    engine::Callbacks<> m_OnClick;
    bool m_pointerInside = false;
    bool m_pointerPressed = false;

    engine::Callbacks<>& onClick() { return m_OnClick; }

    // Darken and brighten, each only while the button is active.
    void Press();
    void Unpress();

    void onPointerEnter(engine::PointerEventData& event) override;
    void onPointerExit(engine::PointerEventData& event) override;
    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;

protected:
    void onDisable() override;

private:
    // One image's share of one darken or brighten.
    struct Tint {
        engine::Handle<engine::Image> image;
        float step = 0;  // added to R, G and B each step
        int stepsLeft = kTintSteps;
    };

    void tint(float direction);
    static void applySteps(Tint& tint, int steps);
    engine::Task RunTint(std::shared_ptr<Tint> tint);

    std::vector<std::shared_ptr<Tint>> tints_;  // still moving
};

}  // namespace Brisel
