#pragma once
// The two stored switches of music and sound effects ("music_on",
// "sound_on": 1 on, 0 off) and the music player's audio source, shared by the
// player, the buttons and the sliders. Writes are not flushed here: the
// buttons and sliders ask for a settings flush after each change.
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/prefs.h"
#include "state/well_known_names.h"

namespace Brisel::music_switches {

inline constexpr const char* kMusicOn = "music_on";
inline constexpr const char* kSoundOn = "sound_on";

// The stored int of `key`, `missing` when it was never written.
inline int stored(std::string_view key, int missing) { return engine::Prefs::store().getInt(key, missing); }
inline bool isOn(std::string_view key, int missing) { return stored(key, missing) == 1; }
inline void store(std::string_view key, int value) { engine::Prefs::store().setInt(key, value); }

// The audio source of the scene object "BackgroundMusic", or nullptr.
inline engine::AudioSource* musicSource(engine::Engine& e) {
    engine::GameObject* player = e.find(names::kBackgroundMusic);
    return player ? player->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace Brisel::music_switches
