/*
 * Fades the music out when this object starts and back in when it is destroyed, using the player
 * found at start.
 */
#include "screens/music/mute_background_music.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "screens/music/background_music.h"
#include "state/well_known_names.h"

namespace Brisel {

void MuteBackgroundMusic::start() {
    engine::GameObject* player = engine().find(names::kBackgroundMusic);
    if (!player) return;
    m_music = player->getComponent<BackgroundMusic>();
    if (m_music) m_music->FadeOut();
}

void MuteBackgroundMusic::onDestroy() {
    // Skipped when no player was found at start.
    if (m_music) m_music->FadeIn();
}

}  // namespace Brisel
