/*
 * Keeps one main voice and a list of one-shot voices in step with the current device. setVolume()
 * and fadeTo() only change fields; update() then works out the effective volume once a frame and
 * sends it to the voices when it differs from the last one sent. Before a voice is started or
 * updated, forgetOldDevice() compares generation numbers, because voices of a replaced device mean
 * nothing on the new one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"

namespace engine {

namespace {
float clamp01(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

void AudioSource::setClip(AudioClip clip) {
    if (clip == clip_) return;
    Audio::device().stop(voice_);
    voice_ = {};
    loopPlaying_ = false;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
    // Ends a running fade, which would otherwise pull the volume on towards its old target.
    fadeRate_ = 0;
}

float AudioSource::effectiveVolume() const {
    return volume_ * (ignoreListener_ ? 1.0f : AudioListener::volume());
}

bool AudioSource::forgetOldDevice() {
    if (generation_ == Audio::generation()) return false;
    // The device changed: the voices were on the old one and are gone.
    const bool resume = loopPlaying_;
    voice_ = {};
    loopPlaying_ = false;
    oneShots_.clear();
    generation_ = Audio::generation();
    return resume;
}

void AudioSource::play() {
    forgetOldDevice();
    AudioDevice& device = Audio::device();
    device.stop(voice_);
    voice_ = streamed_ ? device.playStream(clip_, effectiveVolume(), loop_) : device.play(clip_, effectiveVolume(), loop_);
    // Only a loop that really started is marked for restarting on another device; clips played
    // once are not resumed.
    loopPlaying_ = loop_ && voice_.valid();
}

void AudioSource::stop() {
    Audio::device().stop(voice_);
    voice_ = {};
    loopPlaying_ = false;
}

bool AudioSource::isPlaying() const {
    if (generation_ != Audio::generation()) return loopPlaying_;  // moves to the new device next frame
    return voice_.valid() && Audio::device().playing(voice_);
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    forgetOldDevice();
    const float scale = clamp01(volumeScale);
    const Voice v = Audio::device().play(clip, effectiveVolume() * scale, false);
    if (v.valid()) oneShots_.push_back({v, scale});
}

void AudioSource::fadeTo(float target, float seconds) {
    target = clamp01(target);
    // The negated test also sends a NaN duration here, which would otherwise give a NaN rate.
    if (!(seconds > 0)) {
        setVolume(target);
        return;
    }
    fadeTarget_ = target;
    // Going from 1 to 0.25 over 3 s gives 0.25 per second; a target equal to the volume gives 0,
    // so no fade.
    fadeRate_ = std::fabs(target - volume_) / seconds;
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::update() {
    Audio::tick(engine().time());
    if (forgetOldDevice()) play();
    AudioDevice& device = Audio::device();
    if (fadeRate_ > 0) {
        const float step = fadeRate_ * engine().time().unscaledDeltaTime();
        // Clamping to the target makes the equality test below exact: 0.9 + 0.25 towards 1 lands
        // on 1, not 1.15.
        volume_ = volume_ < fadeTarget_ ? std::min(fadeTarget_, volume_ + step) : std::max(fadeTarget_, volume_ - step);
        if (volume_ == fadeTarget_) fadeRate_ = 0;
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !device.playing(s.voice); });
    const float v = effectiveVolume();
    if (v == sentVolume_) return;
    sentVolume_ = v;
    device.setVolume(voice_, v);
    for (const auto& s : oneShots_) device.setVolume(s.voice, v * s.scale);
}

void AudioSource::onDisable() { stopAll(); }

void AudioSource::stopAll() {
    AudioDevice& device = Audio::device();
    device.stop(voice_);
    voice_ = {};
    loopPlaying_ = false;
    for (const auto& s : oneShots_) device.stop(s.voice);
    oneShots_.clear();
}

}  // namespace engine
