#pragma once
// MusicManager: the music switch on a slider of the same scene object
// (range 0..1, whole numbers). On creation the slider shows the stored
// "music_on" (without firing) and MusicManager binds SwitchMusic to its value
// changes itself: scene data must not bind it again. SwitchMusic sets the music player's volume
// to the slider's value, stores it and flips the sprite of the button object
// "MusicButton/Button", when there is one.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace Brisel {

class MusicManager : public engine::Component {
public:
    engine::Handle<engine::Slider> m_slider;  // of the same scene object
    engine::ObjectHandle m_button;            // "MusicButton/Button", looked up on creation

    void SwitchMusic();

protected:
    // Read at the first frame, once a scene's own copy of the player has gone.
    void start() override;
};

}  // namespace Brisel
