#pragma once
// Shared pieces of the effects tests: a quiet engine at a fixed 60 fps step
// with a test clock, the global hand-over flags cleared, and an audio device
// that records what was played.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_clock.h"
#include "state/data_base.h"

namespace effects_test {

class RecordingAudio : public engine::AudioDevice {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    bool silent() const override { return true; }
    engine::Voice play(const engine::AudioClip& clip, float, bool) override {
        played_.push_back(clip.path());
        return {0, nextSerial()};
    }
    void setVolume(engine::Voice, float) override {}
    void stop(engine::Voice) override {}
    bool playing(engine::Voice) const override { return false; }

private:
    std::vector<std::string>& played_;
};

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        clearFlags();
        engine::Audio::use(std::make_unique<RecordingAudio>(played));
    }
    ~EffectsTest() override {
        engine::Audio::use(nullptr);
        clearFlags();
    }
    static void clearFlags() {
        DataBase::bScoreOutputNow = DataBase::bRescueOutputNow = false;
        DataBase::bMovesOutputFlg = DataBase::bMovesOutputNow = false;
        DataBase::bGameClearEnd = false;
    }

    std::vector<std::string> played;
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 11}};
    engine::TestClock& clock = e.useTestClock();
};

}  // namespace effects_test
