// A walking tune: marimba melody (A), flute answer (B), marimba again with a
// low flute under it (A'), over a walking bass and ukulele-like off-beat chops.
#include <string>

#include "music_tracks.h"
#include "score_text.h"
#include "song.h"

namespace sounds::music {

namespace {

constexpr int kBar = 4;

const std::string kChords =
    "C:4 | Am:4 | F:4 | G:4 | C:4 | Am:4 | Dm:2 G:2 | C:4 | "
    "F:4 | G:4 | Em:4 | Am:4 | F:4 | G:4 | Em:2 Am:2 | Dm:2 G:2 | "
    "C:4 | Am:4 | F:4 | G:4 | C:4 | Am:4 | Dm:2 G:2 | C:2 G7:2 |";

const std::string kOpening =
    "E5:0.5 G5:0.5 C6:1 G5:1 E5:1 | A5:1.5 G5:0.5 E5:1 C5:1 | F5:0.5 A5:0.5 C6:1 A5:1 F5:1 | "
    "G5:1.5 F5:0.5 E5:1 D5:1 | E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 | A5:1 C6:1 B5:0.5 A5:0.5 E5:1 | ";
const std::string kA = kOpening + "F5:1 A5:1 G5:1 B4:1 | C5:2 -:1 G4:0.5 B4:0.5 | ";
const std::string kB =
    "A5:1.5 G5:0.5 F5:1 C5:1 | D5:0.5 E5:0.5 F5:1 G5:1 B4:1 | E5:1 G5:1 B5:1.5 A5:0.5 | A5:2 E5:1 C5:1 | "
    "F5:1 A5:1 C6:1.5 A5:0.5 | G5:1 B5:1 D6:1.5 B5:0.5 | G5:1 E5:1 A5:1 C6:1 | D6:1.5 C6:0.5 B5:1 G5:1 | ";
// Ends on the dominant so the loop walks back into the first bar.
const std::string kA2 = kOpening + "F5:1 A5:1 G5:1 D6:1 | C6:2 B5:1 G5:1 | ";

// Root, third, fifth and a half-step lead into the next chord's root.
void walkingBass(Song& song, const std::vector<ChordSpan>& chords) {
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const ChordSpan& c = chords[i];
        const Chord& next = chords[(i + 1) % chords.size()].chord;
        const int low = 40;
        if (c.length >= 4) {
            const int lead = next.root(low) > low ? next.root(low) - 1 : next.root(low) + 1;
            const int notes[] = {c.chord.root(low), c.chord.tone(1, low), c.chord.tone(2, low), lead};
            for (int b = 0; b < 4; ++b) song.note(Bus::Bass, voices::bass, c.beat + b, notes[b], 0.85, 0.55f);
        } else {
            song.note(Bus::Bass, voices::bass, c.beat, c.chord.root(low), 0.85, 0.55f);
            song.note(Bus::Bass, voices::bass, c.beat + 1, c.chord.tone(2, low), 0.85, 0.55f);
        }
    }
}

// Short strummed chords on beats two and four.
void chops(Song& song, const std::vector<ChordSpan>& chords) {
    for (const ChordSpan& c : chords) {
        for (double b = 1; b < c.length; b += 2) {
            const std::vector<int> notes = c.chord.voicing(55, 3);
            for (std::size_t n = 0; n < notes.size(); ++n) {
                song.note(Bus::Harmony, voices::pluck, c.beat + b + 0.03 * n, notes[n], 0.4, 0.2f);
            }
        }
    }
}

}  // namespace

std::vector<float> happySteps() {
    Song song(kRate, 116, kBar, 24);
    const std::string rest8 = ScoreText::rests(8, kBar);
    song.play(Bus::Lead, kA + rest8 + kA2, voices::marimba, 0.55f);
    song.play(Bus::Lead, rest8 + kB + rest8, voices::flute, 0.32f);
    song.play(Bus::Lead, rest8 + rest8 + kA2, voices::flute, 0.16f, -12);

    const std::vector<ChordSpan> chords = song.chords(kChords);
    walkingBass(song, chords);
    chops(song, chords);

    song.pattern("x...x...", 2, drums::kick, 0.5f);
    song.pattern("..o...o.", 2, drums::brush, 0.35f);
    song.pattern("xoxoxoxo", 2, drums::shaker, 0.35f);

    SongMix mix;
    mix.lead.reverbSend = 0.25f;
    mix.echoMix = 0.18f;
    mix.echoBeats = 0.75;
    return song.mixdown(mix);
}

}  // namespace sounds::music
