#pragma once
// The audio device in use for the whole program: silent until a runner opens
// a real one (SdlAudioDevice::open), and silent again when it closes.
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

class Time;

class Audio {
public:
    static AudioDevice& device();
    // Takes over `device` (null: the silent device); voices of the old one read as
    // stopped, and looping sources start again on the new one at their next frame.
    static void use(std::unique_ptr<AudioDevice> device);
    // Counts the device swaps.
    static int generation();
    // Tells the device how much real time passed, once per frame however often called.
    static void tick(const Time& time);
};

}  // namespace engine
