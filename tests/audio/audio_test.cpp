/*
 * Exercises sound playback from the audio source component down to the device. Most tests run a
 * source on a silent device and move time on by stepping the engine, so lengths, fades and device
 * changes are checked without real sound; small spy devices record what reaches them. The SDL
 * tests open the mixer device themselves on SDL's dummy driver and use its voices directly.
 * Device, listener volume, resource roots and clip cache are shared by the whole process, so the
 * fixture sets them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "support/test_folder.h"

namespace {

// A mono 16-bit WAV of `seconds` of silence at 8000 Hz, with an odd-sized chunk
// before the data unless `plain` (SDL_mixer's music reader takes no odd chunk).
std::string wav(double seconds, bool plain = false) {
    // Writes the low byte first, as RIFF fields need: le(8000, 4) gives the bytes 40 1F 00 00 in
    // hex.
    const auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // wav(0.5) has 4000 samples of two bytes each, so its data chunk holds 8000 bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    // The fields have to agree with each other: 8000 samples a second at 2 bytes each make the
    // 16000 bytes a second that follow the rate.
    const std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
    // The size field says 3, but a pad byte follows because RIFF chunks start at even offsets. A
    // reader that skips just 3 bytes would miss the start of "data" by one.
    const std::string extra = "LIST" + le(3, 4) + "abc" + std::string(1, '\0');
    const std::string data = "data" + le(samples * 2, 4) + std::string(samples * 2, '\0');
    const std::string body = "WAVE" + fmt + (plain ? "" : extra) + data;
    // The RIFF size counts from "WAVE" on and leaves out the eight bytes of tag and size before
    // it.
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test one half-second clip on a source and a fresh silent device, with time moved on
// only by the test's own steps.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        const auto dir = test_support::ownFolder("audio_test_sounds");
        std::filesystem::create_directories(dir / "SOUND" / "SE");
        writeFile(dir / "SOUND" / "SE" / "Half.wav", wav(0.5));
        // The roots must be set before the clip is asked for below, and the cache is emptied so
        // that nothing found under earlier roots is served again.
        engine::Resources::setRoots({dir});
        engine::AudioClips::clear();
        auto device = std::make_unique<engine::SilentAudioDevice>();
        silent = device.get();
        engine::Audio::use(std::move(device));
        engine::AudioListener::setVolume(1);
        source = &e.createObject("Player").addComponent<engine::AudioSource>(engine::AudioClips::get("SOUND/SE/Half"));
        e.step();
    }
    void TearDown() override {
        // These settings outlive the fixture, so they are undone here; otherwise the next test
        // would start with this one's device, volume and folders.
        engine::Audio::use(nullptr);
        engine::AudioListener::setVolume(1);
        engine::Resources::setRoots(engine::Resources::defaultRoots());
        engine::AudioClips::clear();
    }

    // A frame lasts 0.05 s, so stepSeconds(0.4) runs eight frames and the half-second clip lasts
    // ten.
    engine::Engine e{{.frameSeconds = 0.05, .seed = 1}};
    engine::SilentAudioDevice* silent = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST(WavLength, ReadsTheHeaderOnly) {
    // 8000 data bytes at 16000 bytes a second give 0.5 s, and the odd chunk before the data has to
    // be skipped to get there.
    EXPECT_DOUBLE_EQ(*engine::AudioClips::wavLength(wav(0.5)), 0.5);
    // Text that breaks off after the "fmt " tag, or is no RIFF file at all, gives no length
    // instead of a wrong one.
    EXPECT_FALSE(engine::AudioClips::wavLength("RIFF....WAVEfmt ").has_value());
    EXPECT_FALSE(engine::AudioClips::wavLength("OggS").has_value());
}

TEST_F(AudioTest, SilentDevicePlaysForTheClipsLength) {
    EXPECT_DOUBLE_EQ(source->clip().length(), 0.5);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // At 0.4 s the clip is still running; the next 0.2 s carry it to 0.6 s, past its end at 0.5 s.
    e.stepSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    e.stepSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndStopsWithItsObject) {
    source->setLoop(true);
    source->play();
    // Two seconds are four times the clip's length, so only the loop can keep it playing.
    e.stepSeconds(2);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    source->play();
    // Switching the object off has to end the sound without a call to stop and without waiting for
    // a frame.
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeScalesEffectsButNotIgnoringSources) {
    engine::AudioSource& music = e.createObject("BackgroundMusic").addComponent<engine::AudioSource>(source->clip());
    music.setIgnoreListenerVolume(true);
    music.setLoop(true);
    source->setLoop(true);
    source->setVolume(0.8f);
    music.setVolume(0.8f);
    engine::AudioListener::setVolume(0.5f);
    source->play();
    music.play();
    // The effect's own 0.8 times the listener's 0.5 gives 0.4; the music leaves the listener out
    // and stays at 0.8.
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.4f);
    EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.8f);

    // Sound switched off while both play: the effect goes quiet from the next frame, the music plays on.
    engine::AudioListener::setVolume(0);
    e.step();
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0);
    EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.8f);
    EXPECT_TRUE(music.isPlaying());
    engine::AudioListener::setVolume(7);  // clamped
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

// Checks the volume the device holds for the voice, not just the value the source reports.
TEST_F(AudioTest, VolumeChangesReachPlayingSounds) {
    engine::Voice played;
    // Plays as the silent device does, but also notes the voice handed out, so the test can ask
    // the device about that very voice.
    struct Spy : engine::SilentAudioDevice {
        engine::Voice* last;
        explicit Spy(engine::Voice* l) : last(l) {}
        engine::Voice play(const engine::AudioClip& c, float v, bool loop) override {
            return *last = SilentAudioDevice::play(c, v, loop);
        }
    };
    auto spy = std::make_unique<Spy>(&played);
    Spy* device = spy.get();
    // The spy must be in place before play(), or the voice would be started on the fixture's
    // device and never be noted.
    engine::Audio::use(std::move(spy));
    source->setLoop(true);
    source->play();
    EXPECT_FLOAT_EQ(device->volume(played), 1);
    source->setVolume(0.25f);
    // A new volume is passed to the device during the step, so it is read only after one frame.
    e.step();
    EXPECT_FLOAT_EQ(device->volume(played), 0.25f);
    source->fadeTo(0.75f, 1.0f);
    e.stepSeconds(0.5);
    // Halfway through the fade from 0.25 to 0.75 the volume is 0.5. One frame changes it by 0.025,
    // so the tolerance of 0.03 allows for a frame more or less.
    EXPECT_NEAR(device->volume(played), 0.5f, 0.03f);
    e.stepSeconds(0.6);
    // 1.1 s have passed in a fade of 1 s, so the volume must rest exactly on its target and not
    // run past it.
    EXPECT_FLOAT_EQ(device->volume(played), 0.75f);
}

TEST_F(AudioTest, LoopsMoveToANewlyOpenedDeviceAndOneShotsDoNot) {
    // Music started by a scene built before the window opened its audio device.
    source->setLoop(true);
    source->play();
    engine::AudioSource& effect = e.createObject("Effect").addComponent<engine::AudioSource>(source->clip());
    effect.play();
    auto opened = std::make_unique<engine::SilentAudioDevice>();
    engine::SilentAudioDevice* device = opened.get();
    engine::Audio::use(std::move(opened));
    // The loop counts as playing even between the change of device and the next frame, when
    // nothing has stepped yet.
    EXPECT_TRUE(source->isPlaying());
    e.step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(effect.isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // One more frame shows that a loop stopped on the new device is not started again by the step.
    e.step();
    EXPECT_FALSE(source->isPlaying());
    (void)device;
}

TEST_F(AudioTest, MissingSoundLogsOnceAndStaysSilent) {
    // The same missing name is asked for three times and used in each way of playing; the log must
    // still hold a single entry afterwards.
    for (int i = 0; i < 3; ++i) {
        const engine::AudioClip clip = engine::AudioClips::get("SOUND/SE/NoSuchSound");
        EXPECT_TRUE(clip.missing());
        source->playOneShot(clip);
        source->setClip(clip);
        source->play();
        EXPECT_FALSE(source->isPlaying());
    }
    const auto entries = engine::Log::entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.find("\"SOUND/SE/NoSuchSound\""), std::string::npos);
}

TEST(SdlAudio, NoAudioDeviceMeansNoBackEndAndOneLogLine) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_EQ(engine::SdlAudioDevice::open(), nullptr);
    // Set and unset are told apart, so a variable that did not exist before is removed and not
    // left behind empty.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(engine::Log::entries().size(), 1u);
    // A failed open leaves the shared device as it was, and that is still the silent one.
    EXPECT_TRUE(engine::Audio::device().silent());
}

TEST(SdlAudio, MixerVoicesStartStopAndGoStaleOnTheDummyDriver) {
    engine::Log::setEcho(false);
    // SDL reads the variable when audio is opened, so it is set just for the open call and taken
    // away right after.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = engine::SdlAudioDevice::open();
    unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here";
    const auto dir = test_support::ownFolder("audio_test_sounds");
    writeFile(dir / "Long.wav", wav(5));
    // The clip is put together by hand with its own id and file, without going through the
    // resource folders.
    auto data = std::make_shared<engine::ClipData>();
    data->id = 987654321;
    data->path = "Long";
    data->file = dir / "Long.wav";
    const engine::AudioClip clip(data);
    const engine::Voice a = device->play(clip, 1, true);
    ASSERT_TRUE(a.valid());
    EXPECT_TRUE(device->playing(a));
    device->stop(a);
    EXPECT_FALSE(device->playing(a));
    const engine::Voice b = device->play(clip, 1, true);  // may reuse a's channel
    // A voice stands for one start of a sound, not for a channel: a must stay finished even if b
    // now plays on the channel a had.
    EXPECT_FALSE(device->playing(a));
    EXPECT_TRUE(device->playing(b));
    device->stop(a);  // stale: must not stop b
    EXPECT_TRUE(device->playing(b));
}

TEST(SdlAudio, StreamedTracksPlayOneAtATimeBesideTheEffects) {
    engine::Log::setEcho(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = engine::SdlAudioDevice::open();
    unsetenv("SDL_AUDIODRIVER");
    if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here";
    const auto dir = test_support::ownFolder("audio_test_streams");
    // Writes a plain WAV for each name and wraps it as a clip; the ids must differ so that the
    // three are not taken for one sound.
    const auto clipOf = [&](const char* name, std::uint64_t id, double seconds) {
        writeFile(dir / (std::string(name) + ".wav"), wav(seconds, true));
        auto data = std::make_shared<engine::ClipData>();
        data->id = id;
        data->path = name;
        data->file = dir / (std::string(name) + ".wav");
        return engine::AudioClip(data);
    };
    const engine::AudioClip first = clipOf("First", 123456001, 5);
    const engine::AudioClip second = clipOf("Second", 123456002, 5);
    const engine::AudioClip effect = clipOf("Effect", 123456003, 5);

    const engine::Voice a = device->playStream(first, 1, true);
    ASSERT_TRUE(a.valid());
    EXPECT_TRUE(device->playing(a));
    const engine::Voice chunk = device->play(effect, 1, true);
    EXPECT_TRUE(device->playing(chunk));
    EXPECT_TRUE(device->playing(a));  // an effect does not end the track
    device->stop(a);
    EXPECT_FALSE(device->playing(a));
    EXPECT_TRUE(device->playing(chunk));  // nor the track's stop the effect
    const engine::Voice again = device->playStream(first, 1, true);  // the same track, opened once
    EXPECT_TRUE(device->playing(again));
    // Only one track streams at a time, so starting the second ends the first without a stop call.
    const engine::Voice b = device->playStream(second, 1, false);
    EXPECT_FALSE(device->playing(again));
    EXPECT_TRUE(device->playing(b));
    device->stop(again);  // stale: must not end the new track
    EXPECT_TRUE(device->playing(b));
    device->stop(chunk);
    EXPECT_TRUE(device->playing(b));

    // The file exists but cannot be decoded, so playStream must answer with an invalid voice.
    auto missing = std::make_shared<engine::ClipData>();
    missing->id = 123456004;
    missing->path = "Broken";
    missing->file = dir / "Broken.wav";
    writeFile(missing->file, "not a sound");
    EXPECT_FALSE(device->playStream(engine::AudioClip(missing), 1, true).valid());
}

TEST_F(AudioTest, AStreamedSourcePlaysThroughTheDevicesStream) {
    // Counts the calls to playStream and hands them on as plain silent plays, so the source still
    // gets a voice that runs.
    struct Spy : engine::SilentAudioDevice {
        int streams = 0;
        engine::Voice playStream(const engine::AudioClip& c, float v, bool loop) override {
            ++streams;
            return SilentAudioDevice::play(c, v, loop);
        }
    };
    auto spy = std::make_unique<Spy>();
    Spy* device = spy.get();
    engine::Audio::use(std::move(spy));
    source->play();
    // Without the streamed flag, play() must take the device's ordinary path, so the count stays
    // at 0.
    EXPECT_EQ(device->streams, 0);
    source->setStreamed(true);
    source->setLoop(true);
    source->play();
    EXPECT_EQ(device->streams, 1);
    EXPECT_TRUE(source->isPlaying());
    source->playOneShot(source->clip());  // one-shots stay decoded effects
    EXPECT_EQ(device->streams, 1);
}

}  // namespace
