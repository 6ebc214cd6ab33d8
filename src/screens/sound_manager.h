#pragma once
// SoundManager: the sound switch on a slider of the same scene object
// (range 0..1, whole numbers). On creation the slider shows the stored
// "sound_on" (without firing) and SoundManager binds SwitchSound to its value
// changes itself: scene data must not bind it again. SwitchSound sets the global listener volume
// to the slider's value, stores it and flips the sprite of the button object
// "SoundButton/Button", when there is one.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace Brisel {

class SoundManager : public engine::Component {
public:
    engine::Handle<engine::Slider> m_slider;  // of the same scene object
    engine::ObjectHandle m_button;            // "SoundButton/Button", looked up on creation

    void SwitchSound();

protected:
    // Read at the first frame, once a scene's own copy of the player has gone.
    void start() override;
};

}  // namespace Brisel
