/*
 * Ties the sound key and its button to the listener volume, which takes the slider's value
 * unchanged.
 */
#include "screens/music/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "screens/music/music_switches.h"

namespace Brisel {

SoundManager::SoundManager() : SwitchSlider(music_switches::kSoundOn, "SoundButton/Button") {}

void SoundManager::apply(float value) { engine::AudioListener::setVolume(value); }

}  // namespace Brisel
