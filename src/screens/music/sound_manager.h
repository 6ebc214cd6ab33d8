#pragma once
// SoundManager: the sound switch on a slider of the same scene object
// (range 0..1, whole numbers). On creation the slider shows the stored
// "sound_on" (without firing) and SoundManager binds SwitchSound to its value
// changes itself: scene data must not bind it again. SwitchSound sets the
// global listener volume to the slider's value, stores it and flips the
// sprite of the button object "SoundButton/Button", when there is one.
#include "screens/music/switch_slider.h"

namespace Brisel {

class SoundManager : public SwitchSlider {
public:
    SoundManager();
    void SwitchSound() { switchToSliderValue(); }

protected:
    void apply(float value) override;
};

}  // namespace Brisel
