/*
 * Keeps one music player alive across scenes and picks its track by comparing the active scene's
 * name with the last one handled. A change between level select and game takes two steps:
 * followScene records the new name and starts a fade-out, and a later frame that finds the volume
 * at 0 swaps the clip and fades in. The ad flag in DataBase is handled first in each update, so
 * followScene already sees the source stopped or restarted.
 */
#include "screens/music/background_music.h"

#include <algorithm>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "screens/music/music_switches.h"
#include "state/data_base.h"
#include "state/well_known_names.h"

namespace Brisel {

namespace switches = music_switches;

void BackgroundMusic::awake() {
    // Starting from the current scene means the first update sees no change, so the source's own
    // clip can play on.
    last_scene_name = engine().scenes().activeScene().name();
    engine::Log::info("scene:" + last_scene_name);
    if (Instance) {
        // audio_ stays unset on this path, so an update of this extra copy would return at once.
        gameObject().destroy();  // the player of an earlier scene goes on
        return;
    }
    engine().scenes().dontDestroyOnLoad(gameObject());
    Instance = this;
    audio_ = getComponent<engine::AudioSource>();
    if (!audio_) audio_ = &gameObject().addComponent<engine::AudioSource>();
    // The listener volume carries the sound effects switch; the music ignores it so that each can
    // be switched alone.
    audio_->setIgnoreListenerVolume(true);
    audio_->setStreamed(true);  // whole decoded tracks would cost far more memory than the rest of the game
    audio_->setVolume(static_cast<float>(switches::stored(switches::kMusicOn, 1)));
    engine::AudioListener::setVolume(static_cast<float>(switches::stored(switches::kSoundOn, 1)));
}

void BackgroundMusic::update() {
    engine::AudioSource* source = audio_.get();
    if (!source) return;
    // A full-screen ad holds the game: silence until it is gone, then start again.
    if (source->isPlaying() && DataBase::bGameAdStop)
        source->stop();
    else if (!source->isPlaying() && !DataBase::bGameAdStop)
        source->play();
    followScene(*source);
}

void BackgroundMusic::followScene(engine::AudioSource& source) {
    const std::string& scene = engine().scenes().activeScene().name();
    if (scene == last_scene_name && source.volume() == 0) {
        startTrackOfScene(source, scene);  // a fade-out has ended
    } else if (scene != last_scene_name) {
        if (scene == names::kHomeScene) {
            last_scene_name = scene;  // the music goes on
        } else if (scene == names::kLevelScene) {
            // Only a return from the game needs a fade-out; coming from the home scene, the
            // current track plays on.
            if (last_scene_name == names::kGameScene) FadeOut();
            last_scene_name = scene;
        } else if (scene == names::kGameScene) {
            last_scene_name = scene;
            engine::Log::info("test");
            FadeOut();
        }
    } else if (scene == names::kGameScene && !source.isPlaying() && !DataBase::bGameAdStop) {
        // The track could not be started again: draw another. Never while an ad
        // holds the game, or every frame would start a track the ad stop ends.
        engine::Log::info("audio");
        source.stop();
        loadGameTrack(source);
        source.play();
        FadeInVolume(0.5f);
    }
}

void BackgroundMusic::startTrackOfScene(engine::AudioSource& source, const std::string& scene) {
    if (scene == names::kLevelScene) {
        source.setLoop(true);
        source.setClip(engine::AudioClips::get(kLevelTrack));
        source.play();
        FadeInVolume(1.0f);
    } else if (scene == names::kGameScene) {
        source.setLoop(false);
        loadGameTrack(source);
        // While an ad holds the game, the volume stays at 0, so followScene comes back here each
        // frame until the flag clears and the track can start with its fade.
        if (!DataBase::bGameAdStop) {
            source.play();
            FadeInVolume(0.5f);
        }
    }
}

void BackgroundMusic::loadGameTrack(engine::AudioSource& source) {
    const std::size_t index = engine().random().index(kGameTracks.size());
    source.setClip(engine::AudioClips::get(kGameTracks[index]));
}

void BackgroundMusic::FadeIn() {
    // No fade may run while music is switched off, or it would raise the volume of a silenced
    // player. The other three fades keep the same rule.
    if (switches::isOn(switches::kMusicOn, 0)) startTask(FadeAudio(1.0f, Fade::In));
}

void BackgroundMusic::FadeOut() {
    if (switches::isOn(switches::kMusicOn, 0)) startTask(FadeAudio(1.0f, Fade::Out));
}

void BackgroundMusic::FadeInVolume(float vol) {
    if (switches::isOn(switches::kMusicOn, 0)) startTask(FadeAudioVolume(1.0f, Fade::In, vol));
}

void BackgroundMusic::FadeOutVolume() {
    if (switches::isOn(switches::kMusicOn, 0)) startTask(FadeAudioVolume(1.0f, Fade::Out, bgm_vol));
}

engine::Task BackgroundMusic::FadeAudio(float time, Fade fadeType) { return FadeAudioVolume(time, fadeType, 1.0f); }

// Each pass adds the frame's share of `time` to i, so `time` must be above 0. Fading in over 1
// second to 0.5 with frames of 0.25 s sets 0.125, 0.25, 0.375 and 0.5. The clamp at 1 stops an
// overshoot, so a fade-out ends at exactly 0, the value followScene tests for.
engine::Task BackgroundMusic::FadeAudioVolume(float time, Fade fadeType, float vol) {
    const float start = fadeType == Fade::In ? 0.0f : 1.0f;
    const float end = 1.0f - start;
    const float step = 1.0f / time;
    float i = 0;
    do {
        const float frame = engine().time().deltaTime();
        i += step * frame;
        // Fetched again on every pass, since the source may be gone by the time the task resumes.
        if (engine::AudioSource* source = audio_.get())
            source->setVolume((start + (end - start) * std::min(i, 1.0f)) * vol);
        co_await engine::waitSeconds(step * frame);
    } while (i <= 1.0f);
}

}  // namespace Brisel
