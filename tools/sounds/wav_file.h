#pragma once
// 16-bit PCM mono WAV, the format SDL_mixer reads without any codec.
#include <filesystem>
#include <vector>

namespace sounds {

class WavFile {
public:
    // Writes samples (full scale is ±1; beyond it is clipped) and returns
    // the file's size in bytes. Throws when the file cannot be written.
    static std::size_t write(const std::filesystem::path& path, const std::vector<float>& samples, int rate);
};

}  // namespace sounds
