#pragma once
// Speech: an English word read aloud by espeak-ng, run as a process of its
// own that writes a WAV into the data folder's "speech" cache; later requests
// play the cached file at once. The process runs on a worker thread and its
// result comes back through the hook `post` (the engine's frame-loop queue),
// so the frame thread never waits on it.
//
// Without espeak-ng (or after a run of it fails) speech is unavailable: the
// speaker buttons hide themselves and one log line says why.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"

class Speech {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Ready = std::function<void(const engine::AudioClip&)>;

    // How results reach the frame loop; without it they are handed over on the worker (tests, benchmarks).
    static void setPost(Post post);
    // The program to run ("espeak-ng" through PATH by default).
    static void setProgram(std::string program);

    static bool available();
    // The clip of the word, now when cached (warm) or once espeak-ng has
    // written it (cold); never called when speech fails.
    static void speak(const std::string& word, Ready ready);
    // The word's WAV, made now if it is not cached (blocking: for scripts and
    // tools, never the frame thread); empty when speech is unavailable or fails.
    static std::filesystem::path fileNow(const std::string& word);
    // The cache file of a word: letters kept, anything else as its hex code.
    static std::filesystem::path cacheFile(const std::string& word);
    // Waits for every running espeak-ng call; their results are queued as usual.
    static void finishRunning();
    // Waits for every running espeak-ng call; their results are dropped.
    static void shutdown();

    // "read words aloud when made": off until the player turns it on.
    static constexpr const char* kReadAloudKey = "read_aloud";
    static bool readAloud();
    static void setReadAloud(bool on);

    Speech() = delete;
};
