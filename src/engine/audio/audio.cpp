#include "engine/audio/audio.h"

#include "engine/audio/silent_audio_device.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    const Time* lastTime = nullptr;  // tests run many engines, each counting frames from 0
    std::uint64_t lastFrame = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

AudioDevice& Audio::device() { return *state().device; }

void Audio::use(std::unique_ptr<AudioDevice> device) {
    state().device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void Audio::tick(const Time& time) {
    State& s = state();
    if (&time == s.lastTime && time.frameCount() == s.lastFrame) return;
    s.lastTime = &time;
    s.lastFrame = time.frameCount();
    s.device->advance(time.unscaledDeltaTime());
}

}  // namespace engine
