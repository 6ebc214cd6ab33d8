#pragma once
// A device that plays nothing but keeps time: a voice plays for its clip's
// length (looping ones until stopped), counted by advance(), so game logic
// that waits for music to end behaves the same with and without sound.
#include <map>

#include "engine/audio/audio_device.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    bool silent() const override { return true; }
    Voice play(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override { voices_.erase(voice.serial); }
    bool playing(Voice voice) const override { return voices_.contains(voice.serial); }
    void advance(double seconds) override;

    float volume(Voice voice) const;  // tests: the volume a voice would have

private:
    struct Playing {
        double endsAt;  // infinity for loops
        float volume;
    };
    std::map<std::uint64_t, Playing> voices_;
    double now_ = 0;
};

}  // namespace engine
