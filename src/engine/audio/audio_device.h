#pragma once
// The sound seam: AudioSource plays through the current AudioDevice.
// Back ends: SdlAudioDevice (SDL_mixer) and SilentAudioDevice (no device:
// CI, servers, SDL_AUDIODRIVER=dummy, a failed start). A voice is one playing
// sound; its serial makes a stale voice read as stopped once its channel is
// reused by another sound.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;

    bool valid() const { return channel >= 0; }
    friend bool operator==(const Voice&, const Voice&) = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool silent() const = 0;
    // Starts a clip at a volume 0..1; an invalid voice when it cannot play.
    virtual Voice play(const AudioClip& clip, float volume, bool loop) = 0;
    // Like play(), for a long track read from its file as it plays instead of
    // decoded whole into memory. One stream at a time: a new one ends the last.
    virtual Voice playStream(const AudioClip& clip, float volume, bool loop) { return play(clip, volume, loop); }
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual bool playing(Voice voice) const = 0;
    // Real time passed (once per frame); the silent device counts playing time by it.
    virtual void advance(double seconds) { (void)seconds; }

protected:
    static std::uint64_t nextSerial();
};

}  // namespace engine
