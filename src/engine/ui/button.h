#pragma once
// A push button: fires onClick when a press is released over it while it is
// interactable.
#include "engine/ui/callbacks.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Callbacks<>& onClick() { return onClick_; }

    // Fires onClick as a click would, if active and interactable.
    void press();

    void onPointerClick(PointerEventData& event) override;

private:
    Callbacks<> onClick_;
};

}  // namespace engine
