#pragma once
// BackgroundMusic: the one music player of the whole run, on the scene object
// "BackgroundMusic" with its audio source. The first one created survives
// every scene load; a later one (a scene holding its own copy) removes itself.
// Each frame it stops the music while a full-screen ad holds the game, starts
// it again afterwards, and picks the track by scene:
//   level select  fade out, then the looped level track fades in to full volume
//   game scene    fade out, then one of three game tracks (not looped) to half
//   home scene    keeps whatever plays (its own track is the source's clip, scene data)
// Fades are frame tasks counting game time; they only run while music is on.
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brisel {

class BackgroundMusic : public engine::Component {
public:
    enum class Fade { In = 0, Out = 1 };

    static constexpr const char* kLevelTrack = "Sound/happy-steps-sc1";
    static constexpr std::array<const char*, 3> kGameTracks = {"Sound/african-huapangazo-sc1", "Sound/sunny-day",
                                                              "Sound/Nightlight-sc1"};
    // What the home scene's audio source is given to play (looped), unless it sets another.
    static constexpr const char* kSuggestedHomeTrack = "Sound/happy-steps-sc1";

    // The live player; empty until the first one is created, and once it is gone.
    static inline engine::Handle<BackgroundMusic> Instance;

    std::string last_scene_name;  // the scene the player last reacted to
    float bgm_vol = 1.0f;         // target volume of FadeOutVolume

    // Each only while "music_on" is 1; one second of game time.
    void FadeIn();
    void FadeOut();
    void FadeInVolume(float vol);
    void FadeOutVolume();

    // Frame tasks: the volume moves from 0 to 1 (In) or 1 to 0 (Out), scaled
    // by `vol`, over `time` seconds of game time; the last value set is exactly
    // the end. A new fade does not stop an older one.
    engine::Task FadeAudio(float time, Fade fadeType);
    engine::Task FadeAudioVolume(float time, Fade fadeType, float vol);

    engine::AudioSource* audioSource() const { return audio_.get(); }

protected:
    void awake() override;
    void update() override;

private:
    void followScene(engine::AudioSource& source);
    void startTrackOfScene(engine::AudioSource& source, const std::string& scene);
    void loadGameTrack(engine::AudioSource& source);

    engine::Handle<engine::AudioSource> audio_;
};

}  // namespace Brisel
