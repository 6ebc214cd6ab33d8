#pragma once
// The clip library: sounds by resource path without extension ("SOUND/SE/Harp"
// finds SOUND/SE/Harp.wav, else .ogg, through engine::Resources), cached.
// A missing sound logs one line naming the path and gives a clip that plays
// nothing; it never fails.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioClips {
public:
    static AudioClip get(std::string_view path);
    // A sound from a file outside the resources (a generated one), not cached:
    // the file may be written again under the same name.
    static AudioClip fromFile(const std::filesystem::path& file);
    static void clear();
    // Length in seconds from a WAV file's header; nothing for other or bad files.
    static std::optional<double> wavLength(std::string_view header);
};

}  // namespace engine
