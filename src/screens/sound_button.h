#pragma once
// SoundButton: the sound switch on a button, with a SpriteSwapper of the
// same scene object showing it on or off. Toggle switches the global listener volume, which every effect follows and the music ignores and stores
// the choice under "sound_on"; it leaves the sprite to the scene data (the
// swapper's SwapSprite on the same click). ToggleSprite flips the state and
// the sprite together: the sound slider calls it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brisel {

class SpriteSwapper;

class SoundButton : public engine::Component {
public:
    bool m_on = false;
    engine::Handle<SpriteSwapper> m_swapper;  // of the same scene object

    void Toggle();
    void ToggleSprite();

protected:
    // Read at the first frame, once a scene's own copy of the player has gone.
    void start() override;
};

}  // namespace Brisel
