/*
 * Gives SwitchSlider the music key and button path, and passes the slider's value on unchanged as
 * the player's volume.
 */
#include "screens/music/music_manager.h"

#include "engine/audio/audio_source.h"
#include "screens/music/music_switches.h"

namespace Brisel {

MusicManager::MusicManager() : SwitchSlider(music_switches::kMusicOn, "MusicButton/Button") {}

void MusicManager::apply(float value) {
    if (engine::AudioSource* music = music_switches::musicSource(engine())) music->setVolume(value);
}

}  // namespace Brisel
