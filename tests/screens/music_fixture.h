#pragma once
// Shared pieces of the music tests: short silent WAVs standing in for the
// tracks, a fresh preference store per test, the silent audio device (which
// keeps each clip playing for its length, counted by the fixed frames), and a
// small world of the three known scenes plus one other, each holding its own
// "BackgroundMusic" as scene data would, with a hook for more objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/store/prefs.h"
#include "screens/music/background_music.h"
#include "state/data_base.h"
#include "state/well_known_names.h"
#include "support/test_folder.h"

namespace music_test {

namespace fs = std::filesystem;
using Brisel::BackgroundMusic;

inline constexpr const char* kHome = names::kHomeScene;
inline constexpr const char* kLevel = names::kLevelScene;
inline constexpr const char* kGame = names::kGameScene;
inline constexpr const char* kOther = "WordBookScenePortrait";
// A home track that differs from every track the player loads itself.
inline constexpr const char* kHomeTrack = "Sound/home-fixture";
inline constexpr double kFrame = 1.0 / 60.0;

// A mono 16-bit WAV of `seconds` of silence at 8000 Hz.
inline std::string silentWav(double seconds) {
    const auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    const std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
    const std::string data = "data" + le(samples * 2, 4) + std::string(samples * 2, '\0');
    const std::string body = "WAVE" + fmt + data;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// One engine with the four scenes registered. `extra[scene]` adds objects after the player.
struct MusicWorld {
    explicit MusicWorld(std::uint64_t seed = 7) : e(engine::EngineSettings{kFrame, seed}) {
        for (const char* name : {kHome, kLevel, kGame, kOther})
            e.scenes().registerScene(name, [this, name](engine::Scene& scene) {
                if (withPlayer) {
                    auto& player = scene.createObject("BackgroundMusic");
                    auto& source = player.addComponent<engine::AudioSource>(engine::AudioClips::get(kHomeTrack));
                    source.setLoop(true);
                    player.addComponent<BackgroundMusic>();
                }
                if (auto it = extra.find(name); it != extra.end()) it->second(scene);
            });
    }

    // Loads a scene and runs the frame after the load, where the player first reacts.
    void go(const char* scene) {
        e.scenes().loadScene(scene);
        e.step();
        e.step();
    }
    void seconds(double s) { e.stepSeconds(s); }

    BackgroundMusic& music() { return *BackgroundMusic::Instance; }
    engine::AudioSource& source() { return *music().audioSource(); }
    std::string track() { return source().clip().path(); }

    bool withPlayer = true;
    std::map<std::string, std::function<void(engine::Scene&)>> extra;
    engine::Engine e;
};

class MusicTest : public ::testing::Test {
protected:
    MusicTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        base = test_support::ownFolder("music_test");
        fs::create_directories(base / "Sound");
        fs::create_directories(base / "SOUND" / "SE");
        wav(kHomeTrack, 2.0);
        wav(BackgroundMusic::kLevelTrack, 4.0);
        for (const char* track : BackgroundMusic::kGameTracks) wav(track, 3.0);
        wav("SOUND/SE/Button", 0.5);
        engine::Resources::setRoots({base});
        engine::AudioClips::clear();
        engine::Audio::use(std::make_unique<engine::SilentAudioDevice>());
        engine::AudioListener::setVolume(1);
        engine::Prefs::open(base / "prefs.sqlite3");
        DataBase::bGameAdStop = false;
    }
    ~MusicTest() override {
        world.reset();
        DataBase::bGameAdStop = false;
        engine::Prefs::reset();
        engine::Audio::use(nullptr);
        engine::AudioListener::setVolume(1);
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        engine::AudioClips::clear();
    }

    void wav(const std::string& path, double seconds) {
        std::ofstream(base / (path + ".wav"), std::ios::binary) << silentWav(seconds);
    }
    static engine::KeyValueStore& store() { return engine::Prefs::store(); }
    // Both switches as the first-start defaults leave them, unless a test says otherwise.
    static void switchesOn() {
        store().setInt("music_on", 1);
        store().setInt("sound_on", 1);
    }
    // A new world (the old one and its player gone first).
    MusicWorld& fresh(std::uint64_t seed = 7) {
        world.reset();
        world = std::make_unique<MusicWorld>(seed);
        return *world;
    }

    fs::path base;
    std::unique_ptr<MusicWorld> world = std::make_unique<MusicWorld>();
};

}  // namespace music_test
