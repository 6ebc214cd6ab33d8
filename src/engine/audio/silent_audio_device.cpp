/*
 * Tracks playing voices as end times in a map keyed by serial, and also defines the serial counter
 * that audio devices share.
 */
#include "engine/audio/silent_audio_device.h"

#include <atomic>
#include <limits>

namespace engine {

std::uint64_t AudioDevice::nextSerial() {
    static std::atomic<std::uint64_t> serial{1};
    return serial++;
}

Voice SilentAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty() || clip.missing()) return {};
    const Voice v{0, nextSerial()};
    const double end = loop ? std::numeric_limits<double>::infinity() : now_ + clip.length();
    voices_[v.serial] = {end, volume};
    return v;
}

void SilentAudioDevice::setVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice.serial); it != voices_.end()) it->second.volume = volume;
}

float SilentAudioDevice::volume(Voice voice) const {
    auto it = voices_.find(voice.serial);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void SilentAudioDevice::advance(double seconds) {
    if (seconds > 0) now_ += seconds;
    // A 2.5 s clip started at 10 ends at 12.5 and goes once now_ reaches that; a loop's infinity
    // is never reached.
    std::erase_if(voices_, [this](const auto& entry) { return entry.second.endsAt <= now_; });
}

}  // namespace engine
