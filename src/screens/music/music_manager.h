#pragma once
// MusicManager: the music switch on a slider of the same scene object
// (range 0..1, whole numbers). On creation the slider shows the stored
// "music_on" (without firing) and MusicManager binds SwitchMusic to its value
// changes itself: scene data must not bind it again. SwitchMusic sets the
// music player's volume to the slider's value, stores it and flips the sprite
// of the button object "MusicButton/Button", when there is one.
#include "screens/music/switch_slider.h"

namespace Brisel {

class MusicManager : public SwitchSlider {
public:
    MusicManager();
    void SwitchMusic() { switchToSliderValue(); }

protected:
    void apply(float value) override;
};

}  // namespace Brisel
