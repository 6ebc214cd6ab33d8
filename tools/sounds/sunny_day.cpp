// Bright and relaxed: a flute sings over electric-piano chords in a lazy
// long-short rhythm, a bouncing bass and brushed drums. A, B and a four-bar
// turnaround that leans back into the top.
#include <string>

#include "music_tracks.h"
#include "song.h"

namespace sounds::music {

namespace {

constexpr int kBar = 4;

const std::string kChords =
    "D:4 | F#m7:4 | G:4 | A:4 | D:4 | Bm7:4 | Em7:2 A:2 | D:4 | "
    "G:4 | A:4 | F#m7:4 | Bm7:4 | Em7:4 | A:4 | G:2 A:2 | D:4 | "
    "G:4 | A:4 | Bm7:2 G:2 | Em7:2 A7:2 |";

const std::string kMelody =
    // A
    "F#5:1.5 E5:0.5 D5:1 A4:1 | C#5:1.5 E5:0.5 A5:2 | B5:1 A5:0.5 G5:0.5 F#5:1 D5:1 | E5:3 -:1 | "
    "F#5:1.5 A5:0.5 D6:1 C#6:0.5 B5:0.5 | A5:1.5 F#5:0.5 D5:2 | G5:1 F#5:1 E5:1 C#5:1 | D5:3 -:1 | "
    // B
    "B4:1 D5:1 G5:1.5 F#5:0.5 | E5:1 C#5:1 A4:2 | C#5:1 E5:1 A5:1.5 F#5:0.5 | F#5:1 E5:0.5 D5:0.5 B4:2 | "
    "G5:1.5 F#5:0.5 E5:1 B4:1 | C#5:1 E5:1 A5:2 | B5:1 A5:1 G5:1 E5:1 | F#5:4 | "
    // turnaround
    "-:1 B4:0.5 D5:0.5 G5:1 F#5:1 | E5:1 F#5:0.5 E5:0.5 C#5:2 | D5:1 F#5:1 B5:1 A5:0.5 G5:0.5 | "
    "F#5:2 E5:1 -:0.5 E5:0.5 |";

// Chords on one and on the "and" of two, held: the lazy long-short lilt.
void pianoChords(Song& song, const std::vector<ChordSpan>& chords) {
    for (const ChordSpan& c : chords) {
        const std::vector<int> notes = c.chord.voicing(57, c.chord.size() > 3 ? 4 : 3);
        const double hits[][2] = {{0, 1.4}, {1.5, c.length - 1.6}};
        for (const auto& h : hits) {
            if (h[1] <= 0) continue;
            for (int n : notes) song.note(Bus::Harmony, voices::electricPiano, c.beat + h[0], n, h[1], 0.17f);
        }
    }
}

void bounceBass(Song& song, const std::vector<ChordSpan>& chords) {
    const int low = 38;
    for (const ChordSpan& c : chords) {
        const int root = c.chord.root(low);
        song.note(Bus::Bass, voices::bass, c.beat, root, 1.4, 0.6f);
        song.note(Bus::Bass, voices::bass, c.beat + 1.5, c.chord.tone(2, low), 0.4, 0.45f);
        if (c.length >= 4) {
            song.note(Bus::Bass, voices::bass, c.beat + 2, root + 12, 0.9, 0.5f);
            song.note(Bus::Bass, voices::bass, c.beat + 3, c.chord.tone(2, low), 0.9, 0.45f);
        }
    }
}

}  // namespace

std::vector<float> sunnyDay() {
    Song song(kRate, 100, kBar, 20);
    song.play(Bus::Lead, kMelody, voices::flute, 0.42f);

    const std::vector<ChordSpan> chords = song.chords(kChords);
    pianoChords(song, chords);
    bounceBass(song, chords);

    song.pattern("x....x..", 2, drums::kick, 0.5f);
    song.pattern("..x...x.", 2, drums::brush, 0.3f);
    song.pattern("oxoxoxox", 2, drums::shaker, 0.35f);

    SongMix mix;
    mix.lead.reverbSend = 0.3f;
    mix.echoMix = 0.22f;
    mix.echoBeats = 0.75;
    return song.mixdown(mix);
}

}  // namespace sounds::music
