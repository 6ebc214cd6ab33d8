/*
 * Writes 1 for each switch key the store lacks, because the switch buttons and sliders read a
 * missing key as 0, off.
 */
#include "screens/settings/first_start_defaults.h"

#include "screens/music/music_switches.h"

namespace Brisel {

void FirstStartDefaults::awake() {
    auto& store = engine::Prefs::store();
    for (const char* key : {music_switches::kMusicOn, music_switches::kSoundOn})
        if (!store.hasKey(key)) store.setInt(key, 1);
}

}  // namespace Brisel
