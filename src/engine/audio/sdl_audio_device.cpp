/*
 * Plays clips through SDL_mixer and tells live voices from stale ones. play() and playStream()
 * give a started sound a fresh serial and note it in channelSerial_ for its channel; setVolume(),
 * stop() and playing() first ask owns() whether the voice still holds that serial, and otherwise
 * do nothing or report false. Effects share the mixer channels and keep their decoded chunks until
 * the device is destroyed, while the single stream uses the extra slot after them.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// With MIX_MAX_VOLUME at 128, 0.5 becomes 64 and 0.3 becomes 38 (38.4 rounded); NaN gives 0.
int mixVolume(float v) { return static_cast<int>(std::lround((v > 0 ? std::min(v, 1.0f) : 0.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no audio device (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("no audio device (") + Mix_GetError() + "); sound is off");
        // Undoes the successful SDL_InitSubSystem above, as no object exists yet whose destructor
        // would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    // Sounds stop before their chunks are freed, and the chunks are freed before the mixer closes.
    Mix_HaltChannel(-1);
    endStream();
    for (auto& [id, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::chunk(const AudioClip& clip) {
    const ClipData* data = clip.data();
    auto it = chunks_.find(data->id);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(data->file.c_str());
    if (!c) Log::warning("sound \"" + data->path + "\" could not be read (" + Mix_GetError() + "); it stays silent");
    // The mixer converts into a buffer sized for the worst case of its
    // resampler (many times the sound); only the converted part is kept.
    if (c && c->allocated && c->alen > 0)
        if (void* fitted = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(fitted);
    // A null is stored too, so an unreadable file is tried and logged once, not at each play.
    chunks_.emplace(data->id, c);
    return c;
}

Voice SdlAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty() || clip.missing()) return {};
    Mix_Chunk* c = chunk(clip);
    if (!c) return {};
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {};  // every channel busy: this sound is dropped
    Mix_Volume(channel, mixVolume(volume));
    const Voice v{channel, nextSerial()};
    channelSerial_[static_cast<std::size_t>(channel)] = v.serial;
    return v;
}

Voice SdlAudioDevice::playStream(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty() || clip.missing()) return {};
    const ClipData* data = clip.data();
    // Playing the same clip again reuses the open track; a different one closes it first, as there
    // is one stream.
    if (!stream_ || streamClip_ != data->id) {
        endStream();
        stream_ = Mix_LoadMUS(data->file.c_str());
        if (!stream_) {
            Log::warning("music \"" + data->path + "\" could not be read (" + Mix_GetError() + "); it stays silent");
            return {};
        }
        streamClip_ = data->id;
    }
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(stream_, loop ? -1 : 0) != 0) return {};
    const Voice v{kStreamChannel, nextSerial()};
    channelSerial_[kStreamChannel] = v.serial;
    return v;
}

void SdlAudioDevice::endStream() {
    if (!stream_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(stream_);
    stream_ = nullptr;
    streamClip_ = 0;
    // Serials start at 1, so 0 matches no voice that was handed out.
    channelSerial_[kStreamChannel] = 0;
}

// Channels are reused: if channel 3 played serial 10 and now plays 14, the voice with 10 no longer
// matches and cannot stop the newer sound.
bool SdlAudioDevice::owns(Voice v) const {
    return v.channel >= 0 && v.channel <= kStreamChannel &&
           channelSerial_[static_cast<std::size_t>(v.channel)] == v.serial;
}

void SdlAudioDevice::setVolume(Voice v, float volume) {
    if (!owns(v)) return;
    if (v.channel == kStreamChannel)
        Mix_VolumeMusic(mixVolume(volume));
    else
        Mix_Volume(v.channel, mixVolume(volume));
}

void SdlAudioDevice::stop(Voice v) {
    if (!owns(v)) return;
    if (v.channel == kStreamChannel)
        Mix_HaltMusic();  // the track stays open for its next play
    else
        Mix_HaltChannel(v.channel);
    channelSerial_[static_cast<std::size_t>(v.channel)] = 0;
}

bool SdlAudioDevice::playing(Voice v) const {
    if (!owns(v)) return false;
    return v.channel == kStreamChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(v.channel) != 0;
}

}  // namespace engine
