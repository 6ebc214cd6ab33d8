/*
 * Lets a slider switch the music. At start it shows the stored value and only then subscribes, and
 * each later change runs SwitchMusic, which sets the volume, stores the value and flips the
 * button's picture.
 */
#include "screens/music_manager.h"

#include "screens/music_button.h"
#include "screens/music_switches.h"

namespace Brisel {

namespace switches = music_switches;

void MusicManager::start() {
    m_slider = getComponent<engine::Slider>();
    m_button = engine().find("MusicButton/Button");
    if (!m_slider) return;
    // Showing the stored value is no change by the player: it must not flip the button.
    m_slider->setValueWithoutNotify(static_cast<float>(switches::stored(switches::kMusicOn, 0)));
    // Bound through a handle, so a late change does not reach a destroyed manager.
    m_slider->onValueChanged().add([self = engine::Handle<MusicManager>(this)](float) {
        if (self) self->SwitchMusic();
    });
}

void MusicManager::SwitchMusic() {
    if (!m_slider) return;
    const float value = m_slider->value();
    if (engine::AudioSource* music = switches::musicSource(engine())) music->setVolume(value);
    // Stored as a whole number: 1.0 becomes 1, and any fraction below it becomes 0.
    switches::store(switches::kMusicOn, static_cast<int>(value));
    if (engine::GameObject* button = m_button.get())
        if (auto* music = button->getComponent<MusicButton>()) music->ToggleSprite();
}

}  // namespace Brisel
