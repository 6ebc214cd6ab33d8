/*
 * Passes a slider's value on to the volume, the stored switch and the sound button. start sets the
 * slider up before it adds the listener, and each later change runs SwitchSound.
 */
#include "screens/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "screens/music_switches.h"
#include "screens/sound_button.h"

namespace Brisel {

namespace switches = music_switches;

void SoundManager::start() {
    m_slider = getComponent<engine::Slider>();
    m_button = engine().find("SoundButton/Button");
    if (!m_slider) return;
    // Showing the stored value is no change by the player: it must not flip the button.
    m_slider->setValueWithoutNotify(static_cast<float>(switches::stored(switches::kSoundOn, 0)));
    m_slider->onValueChanged().add([self = engine::Handle<SoundManager>(this)](float) {
        if (self) self->SwitchSound();
    });
}

void SoundManager::SwitchSound() {
    if (!m_slider) return;
    const float value = m_slider->value();
    engine::AudioListener::setVolume(value);
    switches::store(switches::kSoundOn, static_cast<int>(value));
    // ToggleSprite flips rather than sets, so button and slider agree only while each value change
    // is a real switch between 0 and 1.
    if (engine::GameObject* button = m_button.get())
        if (auto* sound = button->getComponent<SoundButton>()) sound->ToggleSprite();
}

}  // namespace Brisel
