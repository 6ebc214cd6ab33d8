// The synthesised sounds, checked by numbers since nobody can listen here:
// well-formed WAV files of the right length, loud enough but never clipped,
// music that loops without a click, and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// The sounds as the build left them; the last test runs the tool again and compares its output
// with these.
const fs::path kGenerated = fs::path(PELLUME_TEST_BINARY_DIR) / "resources";
const fs::path kTool = fs::path(PELLUME_TEST_BINARY_DIR) / "tools/sounds/sound_synth";

// The limits are in seconds and both are allowed values. The music flag picks the tests a file
// goes through: effects must begin and end on silence, while music must loop and match the other
// tracks in loudness.
struct SoundCase {
    const char* path;
    double minSeconds, maxSeconds;
    bool music;
};

// The effects lie under "SOUND" and the music under "Sound". On a file system that tells case
// apart these are two folders, so the spelling matters.
const SoundCase kSounds[] = {
    {"SOUND/SE/Harp.wav", 0.6, 2.0, false},
    {"SOUND/SE/Magical.wav", 1.0, 3.0, false},
    {"SOUND/SE/Button.wav", 0.05, 0.5, false},
    {"SOUND/SE/Pretty_Kitten_Meow_1B_Synthesized_1648.wav", 0.35, 0.8, false},
    {"SOUND/SE/BlockTap.wav", 0.05, 0.5, false},
    {"SOUND/SE/Cancel.wav", 0.1, 0.6, false},
    {"SOUND/SE/Popup.wav", 0.15, 0.8, false},
    {"Sound/happy-steps-sc1.wav", 30, 60, true},
    {"Sound/african-huapangazo-sc1.wav", 30, 60, true},
    {"Sound/sunny-day.wav", 30, 60, true},
    {"Sound/Nightlight-sc1.wav", 30, 60, true},
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so callers have to look for that.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number of up to four bytes by starting at the highest one: 44 AC in hex
// gives AC, then AC44, which is 44100. The cast to unsigned char keeps bytes from 80 up from
// spreading their sign over the result. The caller must make sure the bytes exist.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

struct Wav {
    int rate = 0;
    std::vector<double> samples;  // full scale is ±1
    // Only meaningful once a format chunk has set the rate, as the rate starts at 0.
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Parses the file's chunks; any fault is a test failure naming it.
Wav parseWav(const std::string& b) {
    Wav w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << "not a RIFF/WAVE file";
        return w;
    }
    // The RIFF size leaves out the four letters before it and its own four bytes.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8) << "RIFF size";
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        // This must come before the chunk is read: the sample loop below relies on the whole chunk
        // lying inside the string.
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the end";
            return w;
        }
        if (id == "fmt ") {
            EXPECT_EQ(le(b, at + 8, 2), 1u) << "PCM";
            EXPECT_EQ(le(b, at + 10, 2), 1u) << "mono";
            w.rate = static_cast<int>(le(b, at + 12, 4));
            EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
            // One channel of 16 bits takes two bytes a sample, so a rate of 22050 needs 44100
            // bytes a second.
            EXPECT_EQ(le(b, at + 16, 4), static_cast<std::uint32_t>(w.rate) * 2) << "byte rate";
            EXPECT_EQ(le(b, at + 20, 2), 2u) << "block align";
            EXPECT_EQ(le(b, at + 22, 2), 16u) << "bits";
            haveFormat = true;
        } else if (id == "data") {
            EXPECT_TRUE(haveFormat) << "data before fmt";
            // Steps by whole samples; a single byte left at the end of an odd chunk is not read.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                // The cast to a signed 16-bit number restores negative samples: FFFF becomes -1.
                // Dividing by 32768 then gives values from -1 to just below 1.
                w.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)) / 32768.0);
            }
        }
        // Chunks begin at even offsets, and the padding byte is not counted in the size. A chunk
        // of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(haveFormat && !w.samples.empty()) << "no fmt or no data";
    return w;
}

// The range leaves out `to`, as in rmsDb. Absolute values make a deep trough count as much as a
// high crest.
double peak(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// The sum is of squares, so the factor is 10 where dB() uses 20 for an amplitude. The tiny
// constant keeps the logarithm finite and puts pure silence at -200 dB. The range must not be
// empty.
double rmsDb(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return 10.0 * std::log10(sum / static_cast<double>(to - from) + 1e-20);
}

double dB(double v) { return 20.0 * std::log10(v); }

// Median step between neighbouring samples over the `window` samples on each
// side of the loop's join, walking from the end round into the start.
double medianStepAroundJoin(const std::vector<double>& s, std::size_t window) {
    std::vector<double> steps;
    const std::size_t n = s.size();
    // Takes 2 * window - 1 steps, with the join in the middle. For 100 samples and a window of 3
    // the pairs run 97-98, 98-99, 99-0, 0-1 and 1-2. The window must not exceed the number of
    // samples, or n - window would wrap.
    for (std::size_t k = 0; k + 1 < 2 * window; ++k) {
        const std::size_t a = (n - window + k) % n, b = (n - window + k + 1) % n;
        steps.push_back(std::fabs(s[b] - s[a]));
    }
    // Only the middle element has to land in its sorted place, so a full sort is not needed.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

class SoundFiles : public ::testing::Test {
protected:
    static Wav load(const SoundCase& c) {
        const fs::path p = kGenerated / c.path;
        EXPECT_TRUE(fs::exists(p)) << p << " was not generated";
        // A missing file gives an empty Wav after the failure is recorded. The tests skip such a
        // Wav and go on to the remaining sounds.
        return fs::exists(p) ? parseWav(readFile(p)) : Wav{};
    }
};

TEST_F(SoundFiles, AreValidWavesOfTheRightLengthAndLevel) {
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.path);
        const Wav w = load(c);
        if (w.samples.empty()) continue;
        EXPECT_GE(w.seconds(), c.minSeconds);
        EXPECT_LE(w.seconds(), c.maxSeconds);
        const double top = dB(peak(w.samples, 0, w.samples.size()));
        // -2.9 dB is about 0.72 of full scale and -8 dB about 0.40, so the highest peak has to lie
        // between the two.
        EXPECT_LE(top, -2.9) << "peak at or near full scale";
        EXPECT_GE(top, -8.0) << "too quiet or silent";
    }
}

TEST_F(SoundFiles, EffectsStartAndEndOnSilence) {
    for (const SoundCase& c : kSounds) {
        if (c.music) continue;
        SCOPED_TRACE(c.path);
        const Wav w = load(c);
        if (w.samples.size() < 2) continue;
        EXPECT_LT(std::fabs(w.samples.front()), 0.01) << "starts with a click";
        // The end is held to a limit ten times tighter than the start.
        EXPECT_LT(std::fabs(w.samples.back()), 0.001) << "is cut off while still sounding";
    }
}

TEST_F(SoundFiles, MusicLoopsWithoutAClickOrAFade) {
    for (const SoundCase& c : kSounds) {
        if (!c.music) continue;
        SCOPED_TRACE(c.path);
        const Wav w = load(c);
        if (w.samples.empty()) continue;
        const std::vector<double>& s = w.samples;
        const std::size_t n = s.size();
        // Going from the last sample back to the first is a step like the others
        // near the join. (The median: shaker hiss makes the largest steps large.)
        const double join = std::fabs(s.front() - s.back());
        // The window is 50 ms on each side, 1102 samples at a rate of 22050.
        EXPECT_LE(join, 3 * medianStepAroundJoin(s, static_cast<std::size_t>(0.05 * w.rate)));
        // And the music plays right through its end and start instead of fading out and in.
        const std::size_t half = static_cast<std::size_t>(0.5 * w.rate);
        const double whole = rmsDb(s, 0, n);
        // 12 dB down is about a quarter of the amplitude, so quiet passages may open or close a
        // track but a fade to silence may not.
        EXPECT_GT(rmsDb(s, 0, half), whole - 12);
        EXPECT_GT(rmsDb(s, n - half, n), whole - 12);
    }
}

TEST_F(SoundFiles, MusicTracksShareOneLoudness) {
    std::vector<double> levels;
    for (const SoundCase& c : kSounds) {
        if (!c.music) continue;
        const Wav w = load(c);
        // A track that could not be read is left out, since load has already reported it and it
        // has no level to compare.
        if (!w.samples.empty()) levels.push_back(rmsDb(w.samples, 0, w.samples.size()));
    }
    // Stops here when no track was read, because the iterators below would otherwise point at
    // nothing.
    ASSERT_FALSE(levels.empty());
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*hi - *lo, 1.5) << "dB between the quietest and the loudest track";
}

TEST(SoundSynth, WritesTheSameBytesEveryRun) {
    const fs::path out = test_support::ownFolder("sound_synth_again");
    std::string command = kTool.string();
    command.append(" ").append(out.string()).append(" > /dev/null");
    // A failed run ends the test at once, as there would be no output worth comparing.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.path);
        const std::string again = readFile(out / c.path);
        // Two missing files would both read as empty and compare equal, so this is checked apart.
        EXPECT_FALSE(again.empty());
        // Compared inside EXPECT_TRUE so that a difference does not print whole sound files into
        // the log.
        EXPECT_TRUE(again == readFile(kGenerated / c.path)) << "output differs between runs";
    }
    fs::remove_all(out);
}

}  // namespace
