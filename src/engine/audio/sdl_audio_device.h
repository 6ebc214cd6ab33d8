#pragma once
// The SDL_mixer back end: every sound is a decoded chunk on a mixer channel
// (tracks too: they are short loops), so music and effects share one model.
// open() gives nothing (and logs one line) when there is no audio device;
// the caller then stays with the silent device.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    bool silent() const override { return false; }
    Voice play(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;
    bool playing(Voice voice) const override;

private:
    SdlAudioDevice() = default;
    bool owns(Voice voice) const;
    Mix_Chunk* chunk(const AudioClip& clip);

    std::map<std::uint64_t, Mix_Chunk*> chunks_;  // by clip id; null: failed to load
    std::vector<std::uint64_t> channelSerial_ = std::vector<std::uint64_t>(kChannels, 0);
};

}  // namespace engine
