#pragma once
// SoundButton: the sound switch on a button, with a SpriteSwapper of the
// same scene object showing it on or off. Toggle switches the global listener
// volume, which every effect follows and the music ignores, and stores the
// choice under "sound_on"; it leaves the sprite to the scene data (the
// swapper's SwapSprite on the same click). ToggleSprite flips the state and
// the sprite together: the sound slider calls it.
#include "screens/music/switch_button.h"

namespace Brisel {

class SoundButton : public SwitchButton {
public:
    SoundButton();

protected:
    void apply(bool on) override;
};

}  // namespace Brisel
