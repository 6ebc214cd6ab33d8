// A lullaby in 3/4: a music-box melody with a soft echo, a slow pad, a harp
// answering on beats two and three, a bass note a bar and the faintest
// shaker. A, B, then A again ending on the dominant so the loop settles home.
#include <string>

#include "music_tracks.h"
#include "song.h"

namespace sounds::music {

namespace {

constexpr int kBar = 3;

const std::string kChords =
    "C:3 | Am:3 | F:3 | G:3 | C:3 | Em:3 | F:3 | G:3 | "
    "Am:3 | Em:3 | F:3 | C:3 | Dm:3 | Am:3 | F:3 | G:3 | "
    "C:3 | Am:3 | F:3 | G:3 | Em:3 | Am:3 | Dm:3 | G:3 |";

const std::string kMelody =
    // A
    "E5:1 G5:1 C6:1 | C6:1.5 A5:0.5 E5:1 | F5:1 A5:1 C6:1 | B5:2 G5:1 | "
    "E5:1 G5:1 C6:1 | B5:1.5 G5:0.5 E5:1 | A5:1 G5:1 F5:1 | G5:2 -:1 | "
    // B
    "A5:2 C6:1 | B5:2 G5:1 | A5:1 G5:1 F5:1 | E5:2 G5:1 | "
    "F5:2 A5:1 | E5:2 C5:1 | D5:1 F5:1 A5:1 | G5:2 -:1 | "
    // A'
    "E5:1 G5:1 C6:1 | C6:1.5 A5:0.5 E5:1 | F5:1 A5:1 C6:1 | D6:2 B5:1 | "
    "B5:1 G5:1 E5:1 | C6:1.5 B5:0.5 A5:1 | D5:1 F5:1 A5:1 | G5:2 -:1 |";

void accompaniment(Song& song, const std::vector<ChordSpan>& chords) {
    for (const ChordSpan& c : chords) {
        for (int n : c.chord.voicing(53, 3)) song.note(Bus::Harmony, voices::pad, c.beat, n, c.length, 0.1f);
        const std::vector<int> upper = c.chord.voicing(60, 3);
        song.note(Bus::Harmony, voices::harp, c.beat + 1, upper[1], 1, 0.12f);
        song.note(Bus::Harmony, voices::harp, c.beat + 2, upper[2], 1, 0.1f);
        song.note(Bus::Bass, voices::bass, c.beat, c.chord.root(36), c.length - 0.2, 0.35f);
    }
}

}  // namespace

std::vector<float> nightlight() {
    Song song(kRate, 76, kBar, 24);
    song.play(Bus::Lead, kMelody, voices::celesta, 0.5f);
    accompaniment(song, song.chords(kChords));

    song.pattern("x.....", 2, drums::kick, 0.3f);
    song.pattern("..o.o.", 2, drums::shaker, 0.25f);

    SongMix mix;
    mix.lead.reverbSend = 0.35f;
    mix.harmony.reverbSend = 0.3f;
    mix.echoMix = 0.25f;
    mix.echoBeats = 0.75;
    mix.echoFeedback = 0.35f;
    mix.room = 0.85f;
    return song.mixdown(mix);
}

}  // namespace sounds::music
