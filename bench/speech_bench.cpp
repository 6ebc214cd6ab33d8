// A tap on a speaker to the word's first sample queued on the sound device:
// cold (espeak-ng runs and writes the WAV; target p95 <= 150 ms) and warm
// (the WAV is cached; target p95 <= 10 ms). Counters give p50 and p95 in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "screens/word_book/speech.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One tap: the time until the clip reaches the device, in ms.
double tapToSample(const std::string& word) {
    std::mutex m;
    std::condition_variable cv;
    bool queued = false;
    const auto start = Clock::now();
    Speech::speak(word, [&](const engine::AudioClip& clip) {
        engine::Audio::device().play(clip, 1, false);
        std::lock_guard lock(m);
        queued = true;
        cv.notify_one();
    });
    std::unique_lock lock(m);
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return queued; });
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

void prepare() {
    engine::Log::setEcho(false);
    fs::path dir = fs::temp_directory_path() / "pellume_bench" / "speech";
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::DataFolders::setWritable(dir);
    Speech::shutdown();
}

const char* const kWords[] = {"cat", "water", "beautiful", "say", "moon", "tree", "happy", "language"};

void BM_SpeakCold(benchmark::State& state) {
    prepare();
    if (!Speech::available()) state.SkipWithError("espeak-ng is not installed");
    std::vector<double> ms;
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string word = kWords[i++ % std::size(kWords)];
        Speech::shutdown();  // forgets the clips of this run
        fs::remove(Speech::cacheFile(word));
        state.ResumeTiming();
        ms.push_back(tapToSample(word));
    }
    report(state, ms);
}
BENCHMARK(BM_SpeakCold)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_SpeakWarm(benchmark::State& state) {
    prepare();
    if (!Speech::available()) state.SkipWithError("espeak-ng is not installed");
    for (const char* w : kWords) tapToSample(w);
    std::vector<double> ms;
    size_t i = 0;
    for (auto _ : state) ms.push_back(tapToSample(kWords[i++ % std::size(kWords)]));
    report(state, ms);
}
BENCHMARK(BM_SpeakWarm)->Iterations(200)->Unit(benchmark::kMillisecond);

// Warm after a restart: the WAV is on disk but not yet known to this run.
void BM_SpeakCachedOnDisk(benchmark::State& state) {
    prepare();
    if (!Speech::available()) state.SkipWithError("espeak-ng is not installed");
    for (const char* w : kWords) tapToSample(w);
    std::vector<double> ms;
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Speech::shutdown();
        state.ResumeTiming();
        ms.push_back(tapToSample(kWords[i++ % std::size(kWords)]));
    }
    report(state, ms);
}
BENCHMARK(BM_SpeakCachedOnDisk)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
