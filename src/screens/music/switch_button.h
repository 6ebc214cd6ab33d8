#pragma once
// The shared half of the music and sound switches: an on/off state read from
// the store at the first frame, a SpriteSwapper of the same scene object that
// shows it, Toggle (apply and store the new state, the sprite left to the
// scene data) and ToggleSprite (state and sprite flipped together: the
// sliders call it). Each switch says what its state switches.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brisel {

class SpriteSwapper;

class SwitchButton : public engine::Component {
public:
    bool m_on = false;
    engine::Handle<SpriteSwapper> m_swapper;  // of the same scene object

    void Toggle();
    void ToggleSprite();

protected:
    // storeKey: where the choice is kept ("music_on", "sound_on").
    explicit SwitchButton(const char* storeKey) : storeKey_(storeKey) {}
    // Read at the first frame, once a scene's own copy of the player has gone.
    void start() override;
    // Makes the new state heard.
    virtual void apply(bool on) = 0;

private:
    const char* storeKey_;
};

}  // namespace Brisel
