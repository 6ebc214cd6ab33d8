#pragma once
// MusicButton: the music switch on a button, with a SpriteSwapper of the
// same scene object showing it on or off. Toggle switches the music player's
// own volume (the audio source on "BackgroundMusic") and stores the choice
// under "music_on"; it leaves the sprite to the scene data (the swapper's
// SwapSprite on the same click). ToggleSprite flips the state and the sprite
// together: the music slider calls it.
#include "screens/music/switch_button.h"

namespace Brisel {

class MusicButton : public SwitchButton {
public:
    MusicButton();

protected:
    void apply(bool on) override;
};

}  // namespace Brisel
