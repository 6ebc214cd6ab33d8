/*
 * Keeps the one process-wide listener volume in an atomic, so loads and stores from different
 * threads do not race.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<float> listenerVolume{1.0f};
}

float AudioListener::volume() { return listenerVolume.load(); }

void AudioListener::setVolume(float volume) {
    listenerVolume.store(volume > 0 ? std::min(volume, 1.0f) : 0.0f);  // NaN reads as 0
}

}  // namespace engine
