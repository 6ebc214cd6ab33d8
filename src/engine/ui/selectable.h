#pragma once
// Base of the controls (Button, Toggle, Slider): the interactable flag, the
// pointer's hover and press, the selection, and the tint of a target graphic
// by state with a ColorBlock.
//
// State, first that holds: disabled (not interactable, here or in a
// CanvasGroup above), pressed (held down), selected (the last control
// pressed, until a press elsewhere), highlighted (pointer over it), normal.
// Tints fade in real time, so controls answer while the game's time scale is 0.
#include "engine/core/handle.h"
#include "engine/ui/color_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Own flag and every CanvasGroup above.
    bool isInteractable() const;

    // Unless set, the Graphic on the control's own object (looked up when first needed).
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    // A new colour set fades the tint to the current state's colour.
    void setColors(const ColorBlock& colors);
    Transition transition() const { return transition_; }
    void setTransition(Transition transition) { transition_ = transition; }

    State currentState() const;

    void onPointerEnter(PointerEventData& event) override;
    void onPointerExit(PointerEventData& event) override;
    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onSelect() override;
    void onDeselect() override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The tint for the state now; instant skips the fade.
    void refreshState(bool instant);
    bool pointerInside() const { return inside_; }
    bool pointerDown() const { return down_; }

private:
    bool interactable_ = true;
    mutable Handle<Graphic> target_;
    bool targetSet_ = false;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    bool inside_ = false;
    bool down_ = false;
    bool selected_ = false;
    State shown_ = State::Normal;
};

}  // namespace engine
