#pragma once
// EigoWordController: the letter of a block. It pulses (scale 0.1 .. 0.105)
// while its block is part of a valid word and, once its block breaks, grows
// by one font step per frame and fades in yellow over one second of game
// time. It sits on the block's letter, a WorldText on the same object.
#include "engine/core/component.h"

namespace engine {
class WorldText;
}

class EigoWordController : public engine::Component {
public:
    float minimum = 0.1f;
    float magSpeed = 5.0f;
    float magnification = 0.005f;
    bool scalingFlg = false;  // pulse on
    bool breakFlg = false;    // the block is breaking; never set back
    int fontsize = 0;         // the letter's font size, from its text on creation
    float alpha = 1.0f;       // the letter's opacity while breaking

    float pulseScale(double gameTime) const;

protected:
    void awake() override;
    void update() override;

private:
    engine::WorldText* letter() const;
};
