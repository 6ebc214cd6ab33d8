/*
 * Ties the sound key to the global listener volume, 1 for on and 0 for off.
 */
#include "screens/music/sound_button.h"

#include "engine/audio/audio_listener.h"
#include "screens/music/music_switches.h"

namespace Brisel {

SoundButton::SoundButton() : SwitchButton(music_switches::kSoundOn) {}

void SoundButton::apply(bool on) { engine::AudioListener::setVolume(on ? 1.0f : 0.0f); }

}  // namespace Brisel
