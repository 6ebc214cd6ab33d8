#pragma once
// A sound player on a scene object: one clip played with play() (looped or
// not) and any number of one-shots on top, all at `volume` times the global
// listener volume, unless it ignores the listener (the music player).
// Volume and listener changes apply to sounds already playing, from the next
// frame; a loop change applies at the next play(). Sounds stop when the
// component is disabled or destroyed. A looping clip started before the audio
// device opened (music of a scene built before the window) moves to it.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip) : clip_(std::move(clip)) {}

    const AudioClip& clip() const { return clip_; }
    // A different clip stops the one playing.
    void setClip(AudioClip clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // A streamed clip is read from its file as it plays, not decoded whole
    // (long music tracks); the device plays one stream at a time.
    bool streamed() const { return streamed_; }
    void setStreamed(bool streamed) { streamed_ = streamed; }
    bool ignoreListenerVolume() const { return ignoreListener_; }
    void setIgnoreListenerVolume(bool ignore) { ignoreListener_ = ignore; }
    // Plays the clip whenever the component becomes active (scene data).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    void play();   // (re)starts the clip from its beginning
    void stop();   // the clip; one-shots play out
    bool isPlaying() const;
    void playOneShot(const AudioClip& clip, float volumeScale = 1);
    // Moves the volume to `target` over `seconds` of real time (0: at once).
    void fadeTo(float target, float seconds);

    // What the device is told: volume x listener volume (unless ignored).
    float effectiveVolume() const;

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    struct OneShot {
        Voice voice;
        float scale;
    };
    void stopAll();
    // Drops voices of a replaced device; true when a loop should start again.
    bool forgetOldDevice();

    AudioClip clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool ignoreListener_ = false;
    bool streamed_ = false;
    bool playOnAwake_ = false;
    Voice voice_;
    int generation_ = 0;       // of the device voice_ plays on
    bool loopPlaying_ = false;  // a looping play() not stopped since
    std::vector<OneShot> oneShots_;
    float sentVolume_ = -1;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // volume per second; 0: no fade
};

}  // namespace engine
