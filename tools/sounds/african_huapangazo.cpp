// A lively dance in 12/8 (one beat here is an eighth note): a marimba tune in
// long-short steps, low marimba comping, a bouncing bass, congas and the
// classic twelve-pulse bell pattern on a wood block. A, B, then a short
// call-and-answer break that climbs back into A.
#include <string>

#include "music_tracks.h"
#include "score_text.h"
#include "song.h"

namespace sounds::music {

namespace {

constexpr int kBar = 12;

const std::string kChords =
    "G:12 | C:12 | D:12 | G:12 | G:12 | C:12 | D:12 | G:12 | "
    "Em:12 | C:12 | G:12 | D:12 | Em:12 | C:12 | Am:6 D:6 | G:12 | "
    "C:12 | G:12 | D:12 | D7:12 |";

const std::string kA =
    "B4:2 D5:1 G5:2 D5:1 B4:2 D5:1 G5:3 | A5:2 G5:1 E5:2 G5:1 C6:3 A5:3 | "
    "F#5:2 E5:1 D5:2 E5:1 F#5:2 A5:1 D5:3 | G5:3 B5:3 A5:2 F#5:1 G5:3 | "
    "B4:2 D5:1 G5:2 B5:1 D6:3 B5:3 | C6:2 B5:1 A5:2 G5:1 E5:3 G5:3 | "
    "F#5:2 A5:1 D6:2 C6:1 A5:2 F#5:1 E5:3 | G5:6 -:3 D5:1 E5:1 F#5:1 | ";
const std::string kB =
    "G5:2 F#5:1 E5:2 F#5:1 G5:2 B5:1 E5:3 | E5:2 G5:1 C6:2 B5:1 A5:3 G5:3 | "
    "B5:2 A5:1 G5:2 A5:1 B5:2 D6:1 B5:3 | A5:3 F#5:3 D5:3 F#5:1 G5:1 A5:1 | "
    "B5:2 A5:1 G5:2 F#5:1 E5:2 F#5:1 G5:3 | E5:2 G5:1 C6:2 E6:1 D6:3 C6:3 | "
    "A5:2 C6:1 B5:2 A5:1 F#5:2 A5:1 D6:3 | G5:9 -:3 | ";
const std::string kBreak =
    "-:6 E5:1 G5:1 E5:1 C5:3 | -:6 D5:1 G5:1 B5:1 G5:3 | -:6 F#5:1 A5:1 D6:1 A5:3 | "
    "C6:2 A5:1 F#5:2 A5:1 F#5:2 E5:1 D5:3 | ";

// Chord tones on the long-short pulse: the low tone on each half bar, the
// upper two between.
void comping(Song& song, const std::vector<ChordSpan>& chords) {
    constexpr int kSteps[] = {0, 2, 3, 5};
    for (const ChordSpan& c : chords) {
        const std::vector<int> notes = c.chord.voicing(55, 3);
        for (double half = 0; half < c.length; half += 6) {
            for (int s : kSteps) {
                const double beat = c.beat + half + s;
                if (s == 0) {
                    song.note(Bus::Harmony, voices::marimba, beat, notes[0], 1, 0.22f);
                } else {
                    song.note(Bus::Harmony, voices::marimba, beat, notes[1], 1, 0.14f);
                    song.note(Bus::Harmony, voices::marimba, beat, notes[2], 1, 0.14f);
                }
            }
        }
    }
}

// Root and fifth on the dotted beats; a third leads on in the last quarter.
void bounceBass(Song& song, const std::vector<ChordSpan>& chords) {
    const int low = 40;
    for (const ChordSpan& c : chords) {
        song.note(Bus::Bass, voices::bass, c.beat, c.chord.root(low), 2.5, 0.6f);
        song.note(Bus::Bass, voices::bass, c.beat + 3, c.chord.tone(2, low), 2, 0.5f);
        if (c.length >= 12) {
            song.note(Bus::Bass, voices::bass, c.beat + 6, c.chord.root(low), 2.5, 0.6f);
            song.note(Bus::Bass, voices::bass, c.beat + 9, c.chord.tone(1, low), 1.5, 0.45f);
            song.note(Bus::Bass, voices::bass, c.beat + 10.5, c.chord.tone(2, low), 1.2, 0.4f);
        }
    }
}

}  // namespace

std::vector<float> africanHuapangazo() {
    // 330 eighths a minute: 110 dotted-quarter beats.
    Song song(kRate, 330, kBar, 20);
    song.play(Bus::Lead, kA + kB + kBreak, voices::marimba, 0.55f);
    song.play(Bus::Lead, ScoreText::rests(8, kBar) + kB + ScoreText::rests(4, kBar), voices::pluck, 0.22f, -12);

    const std::vector<ChordSpan> chords = song.chords(kChords);
    comping(song, chords);
    bounceBass(song, chords);

    song.pattern("x.....x.....", 1, drums::kick, 0.5f);
    song.pattern("x.x.xx.x.x.x", 1, drums::woodBlock, 0.2f);
    song.pattern("xooxooxooxoo", 1, drums::shaker, 0.4f);
    song.pattern("......x..x..", 1, drums::congaLow, 0.35f);
    song.pattern("..x..x.....x", 1, drums::congaHigh, 0.3f);

    SongMix mix;
    mix.lead.reverbSend = 0.2f;
    mix.drums.reverbSend = 0.12f;
    mix.room = 0.65f;
    return song.mixdown(mix);
}

}  // namespace sounds::music
