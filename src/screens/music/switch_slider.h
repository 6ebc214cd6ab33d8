#pragma once
// The shared half of the music and sound sliders (range 0..1, whole
// numbers): at the first frame the slider shows the stored choice without
// firing, and the slider's changes are bound here (scene data must not bind
// them again). A change makes the new value heard, stores it and flips the
// sprite of the switch's button object, when there is one.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace Brisel {

class SwitchSlider : public engine::Component {
public:
    engine::Handle<engine::Slider> m_slider;  // of the same scene object
    engine::ObjectHandle m_button;            // the switch's button object, looked up at the first frame

protected:
    // storeKey: "music_on" or "sound_on"; buttonPath: "MusicButton/Button" or "SoundButton/Button".
    SwitchSlider(const char* storeKey, const char* buttonPath) : storeKey_(storeKey), buttonPath_(buttonPath) {}
    // Read at the first frame, once a scene's own copy of the player has gone.
    void start() override;
    // The slider's change: apply, store, flip the button's sprite.
    void switchToSliderValue();
    // Makes the new value heard.
    virtual void apply(float value) = 0;

private:
    const char* storeKey_;
    const char* buttonPath_;
};

}  // namespace Brisel
