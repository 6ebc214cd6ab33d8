#pragma once
// EigoButtonController: the word button swells gently while the selection
// spells a valid word (scale 1 .. 1.015, period pi/5 s of game time) and
// stands at scale 1 otherwise. The stage's button colouring sets `scaling`.
#include "engine/core/component.h"

class EigoButtonController : public engine::Component {
public:
    float minimum = 1.0f;
    float magSpeed = 5.0f;
    float magnification = 0.015f;
    bool scaling = false;  // pulse on

    // The button's click handler: a diagnostic line only.
    void OnClick();

    // The scale for a game time: minimum + |sin(time * magSpeed)| * magnification, or 1 when off.
    float pulseScale(double gameTime) const;

protected:
    void update() override;
};
