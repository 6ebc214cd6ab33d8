/*
 * Keeps the music switch's state, read from the store at start. Toggle changes the volume and
 * stores the choice but leaves the picture alone, while ToggleSprite flips only state and picture,
 * for a caller that has done the rest.
 */
#include "screens/music_button.h"

#include "screens/music_switches.h"
#include "screens/sprite_swapper.h"

namespace Brisel {

namespace switches = music_switches;

void MusicButton::start() {
    m_swapper = getComponent<SpriteSwapper>();
    m_on = switches::isOn(switches::kMusicOn, 0);
    if (!m_on && m_swapper) m_swapper->SwapSprite();
}

void MusicButton::Toggle() {
    m_on = !m_on;
    if (engine::AudioSource* music = switches::musicSource(engine())) music->setVolume(m_on ? 1.0f : 0.0f);
    switches::store(switches::kMusicOn, m_on ? 1 : 0);
}

void MusicButton::ToggleSprite() {
    m_on = !m_on;
    if (m_swapper) m_swapper->SwapSprite();
}

}  // namespace Brisel
