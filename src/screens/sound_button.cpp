/*
 * Holds the switch state in m_on: Toggle carries a change to volume and store, ToggleSprite only
 * to the picture.
 */
#include "screens/sound_button.h"

#include "engine/audio/audio_listener.h"
#include "screens/music_switches.h"
#include "screens/sprite_swapper.h"

namespace Brisel {

namespace switches = music_switches;

void SoundButton::start() {
    m_swapper = getComponent<SpriteSwapper>();
    m_on = switches::isOn(switches::kSoundOn, 0);
    // The sprite is taken to start as on, so only an off state needs a swap.
    if (!m_on && m_swapper) m_swapper->SwapSprite();
}

void SoundButton::Toggle() {
    m_on = !m_on;
    engine::AudioListener::setVolume(m_on ? 1.0f : 0.0f);
    switches::store(switches::kSoundOn, m_on ? 1 : 0);
}

void SoundButton::ToggleSprite() {
    m_on = !m_on;
    if (m_swapper) m_swapper->SwapSprite();
}

}  // namespace Brisel
