/*
 * Keeps an on/off state that starts from the store, where a missing key counts as off; subclasses
 * supply apply to make a change heard.
 */
#include "screens/music/switch_button.h"

#include "screens/music/music_switches.h"
#include "popups/sprite_swapper.h"
#include "state/settings_flush.h"

namespace Brisel {

void SwitchButton::start() {
    m_swapper = getComponent<SpriteSwapper>();
    m_on = music_switches::isOn(storeKey_, 0);
    // The swapper is taken to show "on" at first, so only an off state needs a swap.
    if (!m_on && m_swapper) m_swapper->SwapSprite();
}

void SwitchButton::Toggle() {
    m_on = !m_on;
    apply(m_on);
    music_switches::store(storeKey_, m_on ? 1 : 0);
    SettingsFlush::request(engine());
}

// Neither applies nor stores: the calling slider has already done both.
void SwitchButton::ToggleSprite() {
    m_on = !m_on;
    if (m_swapper) m_swapper->SwapSprite();
}

}  // namespace Brisel
