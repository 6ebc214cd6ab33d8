#include "engine/audio/audio.h"

#include "engine/audio/silent_audio_device.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    int generation = 0;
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
    State& s = state();
    s.device.reset();  // the old device closes before a new one starts
    s.device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    ++s.generation;
}

int Audio::generation() { return state().generation; }

void Audio::tick(const Time& time) {
    State& s = state();
    if (&time == s.lastTime && time.frameCount() == s.lastFrame) return;
    s.lastTime = &time;
    s.lastFrame = time.frameCount();
    s.device->advance(time.unscaledDeltaTime());
}

}  // namespace engine
