// sound_synth OUTPUT_DIR: writes every sound and music track of the game as
// WAV files under OUTPUT_DIR, all synthesised here; the same code always
// writes the same bytes.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "mastering.h"
#include "music_tracks.h"
#include "sound_effects.h"
#include "wav_file.h"

namespace {

using namespace sounds;

enum class Kind { Effect, Music };

struct Output {
    const char* path;
    Kind kind;
    std::function<std::vector<float>()> render;
};

const std::vector<Output>& outputs() {
    static const std::vector<Output> list = {
        {"SOUND/SE/Harp.wav", Kind::Effect, effects::harp},
        {"SOUND/SE/Magical.wav", Kind::Effect, effects::magical},
        {"SOUND/SE/Button.wav", Kind::Effect, effects::button},
        {"SOUND/SE/Pretty_Kitten_Meow_1B_Synthesized_1648.wav", Kind::Effect, effects::kittenMeow},
        {"SOUND/SE/BlockTap.wav", Kind::Effect, effects::blockTap},
        {"SOUND/SE/Cancel.wav", Kind::Effect, effects::cancel},
        {"SOUND/SE/Popup.wav", Kind::Effect, effects::popup},
        {"Sound/happy-steps-sc1.wav", Kind::Music, music::happySteps},
        {"Sound/african-huapangazo-sc1.wav", Kind::Music, music::africanHuapangazo},
        {"Sound/sunny-day.wav", Kind::Music, music::sunnyDay},
        {"Sound/Nightlight-sc1.wav", Kind::Music, music::nightlight},
    };
    return list;
}

// Everything peaks at -3 dBFS at most. Music tracks share one loudness; a
// long held effect (the meow) is held to a ceiling of loudness too, so it
// does not stand out above the short clicks and chimes.
constexpr double kPeakDb = -3.0;
constexpr double kMusicRmsDb = -19.0;
constexpr double kEffectRmsDb = -15.0;

struct Rendered {
    std::vector<float> samples;
    int rate;
};

Rendered master(const Output& o) {
    std::vector<float> s = o.render();
    Mastering::removeDc(s);
    if (o.kind == Kind::Music) {
        Mastering::normaliseLoudness(s, kMusicRmsDb, kPeakDb);
        return {std::move(s), music::kRate};
    }
    Mastering::trimTail(s, effects::kRate, -42.0, 0.03);
    Mastering::normaliseLoudness(s, kEffectRmsDb, kPeakDb);
    return {std::move(s), effects::kRate};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_synth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const auto began = std::chrono::steady_clock::now();
    try {
        // Each file is independent: render them side by side, write in order.
        std::vector<std::future<Rendered>> jobs;
        for (const Output& o : outputs()) jobs.push_back(std::async(std::launch::async, master, std::cref(o)));
        std::size_t total = 0;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const Rendered r = jobs[i].get();
            const Output& o = outputs()[i];
            total += WavFile::write(root / o.path, r.samples, r.rate);
            const Levels l = Mastering::measure(r.samples);
            std::printf("sound_synth: %-52s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS\n", o.path,
                        static_cast<double>(r.samples.size()) / r.rate, l.peakDb, l.rmsDb);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        std::printf("sound_synth: wrote %zu files, %zu bytes, in %.0f ms\n", outputs().size(), total, ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
