#pragma once
// The global listener volume (0..1): scales every sound source except those
// set to ignore it (the background music), so one switch mutes the effects.
namespace engine {

class AudioListener {
public:
    static float volume();
    // Clamped to 0..1.
    static void setVolume(float volume);
};

}  // namespace engine
