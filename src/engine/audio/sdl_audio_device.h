#pragma once
// The SDL_mixer back end: a sound effect is a decoded chunk on a mixer channel,
// kept for the next play; a streamed track is SDL_mixer's music, read from its
// file as it plays (a decoded track would hold tens of megabytes), and its
// voice is a channel number past the chunk channels.
// open() gives nothing (and logs one line) when there is no audio device;
// the caller then stays with the silent device.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kStreamChannel = kChannels;  // the voice of the streamed track

    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    bool silent() const override { return false; }
    Voice play(const AudioClip& clip, float volume, bool loop) override;
    Voice playStream(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;
    bool playing(Voice voice) const override;

private:
    SdlAudioDevice() = default;
    bool owns(Voice voice) const;
    Mix_Chunk* chunk(const AudioClip& clip);
    void endStream();

    std::map<std::uint64_t, Mix_Chunk*> chunks_;  // by clip id; null: failed to load
    std::vector<std::uint64_t> channelSerial_ = std::vector<std::uint64_t>(kChannels + 1, 0);
    _Mix_Music* stream_ = nullptr;
    std::uint64_t streamClip_ = 0;  // clip id of stream_
};

}  // namespace engine
