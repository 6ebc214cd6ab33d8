#pragma once
// A looped piece on a beat grid. Parts are written into four buses so each
// can have its own level, echo and reverb; mixdown turns them into one
// seamless loop at the music loudness.
#include <string_view>
#include <vector>

#include "chord.h"
#include "drums.h"
#include "track.h"
#include "voices.h"

namespace sounds {

enum class Bus { Lead, Harmony, Bass, Drums };

struct ChordSpan {
    double beat, length;
    Chord chord;
};

struct BusMix {
    float gain = 1.0f;
    float reverbSend = 0.2f;
};

struct SongMix {
    BusMix lead, harmony, bass, drums;
    double echoBeats = 0.75;  // lead echo delay; echoMix 0 turns it off
    float echoFeedback = 0.3f;
    float echoMix = 0.0f;
    float room = 0.75f, damp = 0.5f;
};

class Song {
public:
    Song(int rate, double bpm, int beatsPerBar, int bars);

    double seconds(double beat) const { return beat * 60.0 / bpm_; }
    double beats() const { return static_cast<double>(beatsPerBar_) * bars_; }
    int beatsPerBar() const { return beatsPerBar_; }
    Track& bus(Bus b) { return buses_[static_cast<std::size_t>(b)]; }

    // Every note of a score line played by `voice`; the line must span the
    // whole song (rests fill the parts where the voice is silent).
    void play(Bus b, std::string_view score, voices::Voice voice, float gain, int transpose = 0);
    // A chord line spanning the whole song ("C:4 | Am:4 | ...").
    std::vector<ChordSpan> chords(std::string_view score) const;
    // One note by MIDI number, at a beat.
    void note(Bus b, voices::Voice voice, double beat, int midi, double beats, float gain);
    // A drum pattern repeated in every bar: one character per step, 'x' full,
    // 'o' soft, '.' silent. Velocities vary a little from hit to hit.
    void pattern(std::string_view steps, int stepsPerBeat, drums::Hit hit, float gain);

    std::vector<float> mixdown(const SongMix& mix);

private:
    int rate_;
    double bpm_;
    int beatsPerBar_, bars_;
    std::vector<Track> buses_;
};

}  // namespace sounds
