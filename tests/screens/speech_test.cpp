/*
 * Checks that a word is spoken through an external program run off the calling thread, with its
 * sound kept in a cache file. A small shell script takes the program's place, and the fixture
 * collects posted work in a vector, so a test decides when the frame loop's turn comes. For an
 * uncached word the order is speak, finishRunning, then runQueued, which delivers the clip; a
 * cached word skips the last two. The program and the post function are static settings, so they
 * are set up around each test.
 */
#include "screens/word_book/speech.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for espeak-ng: writes a tiny WAV to the file after -w, or fails.
fs::path fakeProgram(const fs::path& dir, bool works) {
    fs::path program = dir / (works ? "fake-espeak" : "broken-espeak");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is run. The loop shifts arguments away until -w comes first, which leaves the
    // output path in $2.
    std::ofstream(program) << "#!/bin/sh\n"
                           << (works ? "while [ \"$1\" != \"-w\" ]; do shift; done\n"
                                       "printf 'RIFF____WAVEfmt ________________________data____0123456789' > \"$2\"\n"
                                     : "exit 3\n");
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

size_t speechLines() {
    size_t n = 0;
    for (const auto& e : engine::Log::entries()) n += e.text.find("speech:") != std::string::npos;
    return n;
}

class SpeechTest : public ::testing::Test {
protected:
    fs::path dir;
    std::vector<std::function<void()>> queued;  // the frame loop's queue

    void SetUp() override {
        engine::Log::setEcho(false);
        // speechLines counts over the whole log, so entries of earlier tests have to go first.
        engine::Log::clear();
        dir = test_support::ownFolder("speech");
        fs::create_directories(dir);
        engine::DataFolders::setWritable(dir / "data");
        Speech::setPost([this](std::function<void()> work) { queued.push_back(std::move(work)); });
    }
    void TearDown() override {
        // Comes while the fixture still exists, because the post function captures it and pushes
        // into its queue.
        Speech::shutdown();
        Speech::setProgram("espeak-ng");
    }
    void runQueued() {
        // The queue is moved out first, so work that posts more work fills a fresh queue and does
        // not disturb the loop over this one.
        auto work = std::move(queued);
        queued.clear();
        for (auto& w : work) w();
    }
};

TEST_F(SpeechTest, AColdWordIsMadeOffTheFrameThreadAndAWarmOneComesAtOnce) {
    Speech::setProgram(fakeProgram(dir, true).string());
    ASSERT_TRUE(Speech::available());
    int ready = 0;
    Speech::speak("cat", [&](const engine::AudioClip& clip) {
        EXPECT_FALSE(clip.missing());
        ++ready;
    });
    EXPECT_EQ(ready, 0) << "the tap returns before espeak-ng has run";
    Speech::finishRunning();  // its result is queued, not yet handed over
    EXPECT_EQ(ready, 0);
    runQueued();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(fs::exists(Speech::cacheFile("cat")));

    Speech::speak("cat", [&](const engine::AudioClip&) { ++ready; });
    EXPECT_EQ(ready, 2) << "a cached word plays in the same frame";
    EXPECT_TRUE(queued.empty());
}

TEST_F(SpeechTest, MissingOrFailingEspeakMakesSpeechUnavailableWithOneLogLine) {
    Speech::setProgram((dir / "no-such-program").string());
    EXPECT_FALSE(Speech::available());
    // Asked twice to show that a repeated check adds no second log line.
    EXPECT_FALSE(Speech::available());
    EXPECT_EQ(speechLines(), 1u);

    engine::Log::clear();
    Speech::setProgram(fakeProgram(dir, false).string());
    // The broken script exists, so speech counts as available until its first run exits with 3;
    // after that it is unavailable and the callback is never called.
    EXPECT_TRUE(Speech::available());
    bool ready = false;
    Speech::speak("dog", [&](const engine::AudioClip&) { ready = true; });
    Speech::finishRunning();
    runQueued();
    EXPECT_FALSE(ready);
    EXPECT_FALSE(Speech::available());
    EXPECT_FALSE(fs::exists(Speech::cacheFile("dog")));
    EXPECT_EQ(speechLines(), 1u);
}

TEST(SpeechCache, FileNamesKeepLettersAndEncodeEverythingElse) {
    EXPECT_EQ(Speech::cacheFile("cat").filename(), "cat.wav");
    EXPECT_EQ(Speech::cacheFile("T-shirt").filename(), "T-shirt.wav");
    // Each other byte becomes an underscore and two hex digits: '.' is 2e, '/' is 2f and the space
    // is 20. With no slash left, the word stays a single file name.
    EXPECT_EQ(Speech::cacheFile("../x y").filename(), "_2e_2e_2fx_20y.wav");
}

}  // namespace
