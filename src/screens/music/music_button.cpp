/*
 * Supplies the music key and the volume change, while SwitchButton does the toggling and storing;
 * without a music player only the volume change is skipped.
 */
#include "screens/music/music_button.h"

#include "engine/audio/audio_source.h"
#include "screens/music/music_switches.h"

namespace Brisel {

MusicButton::MusicButton() : SwitchButton(music_switches::kMusicOn) {}

void MusicButton::apply(bool on) {
    if (engine::AudioSource* music = music_switches::musicSource(engine())) music->setVolume(on ? 1.0f : 0.0f);
}

}  // namespace Brisel
