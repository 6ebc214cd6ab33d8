/*
 * Builds a looped piece in two stages. Score lines, chord parts and drum patterns are first
 * converted from beats to seconds and added into four looped buses; mixdown then adds the lead
 * echo, sums the buses and lays one shared reverb over them. Parts must therefore be written
 * before mixdown is called.
 */
#include "song.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "echo.h"
#include "noise.h"
#include "pitch.h"
#include "reverb.h"
#include "score_text.h"

namespace sounds {

namespace {
// ScoreText checks bars only where a bar line is written, so comparing the total also catches a
// missing bar or a short last one.
std::vector<ScoreEvent> wholeLine(std::string_view score, int beatsPerBar, double songBeats) {
    double length = 0;
    std::vector<ScoreEvent> events = ScoreText::parse(score, beatsPerBar, length);
    if (std::fabs(length - songBeats) > 1e-9) {
        throw std::invalid_argument("score line spans " + std::to_string(length) + " beats, the song " +
                                    std::to_string(songBeats));
    }
    return events;
}
}  // namespace

Song::Song(int rate, double bpm, int beatsPerBar, int bars)
    : rate_(rate), bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {
    // All buses get the same sample count, the rounded length of the loop.
    const std::size_t n = static_cast<std::size_t>(std::lround(seconds(beats()) * rate));
    // One bus per Bus value, in enum order, since bus() uses the enum as an index. The counts must
    // be equal because mixIn throws on tracks of different lengths.
    for (int i = 0; i < 4; ++i) buses_.push_back(Track::ofSamples(rate, n, true));
}

void Song::play(Bus b, std::string_view score, voices::Voice voice, float gain, int transpose) {
    for (const ScoreEvent& e : wholeLine(score, beatsPerBar_, beats())) {
        note(b, voice, e.beat, Pitch::midi(e.name) + transpose, e.length, gain);
    }
}

std::vector<ChordSpan> Song::chords(std::string_view score) const {
    std::vector<ChordSpan> spans;
    for (const ScoreEvent& e : wholeLine(score, beatsPerBar_, beats())) spans.push_back({e.beat, e.length, Chord(e.name)});
    return spans;
}

void Song::note(Bus b, voices::Voice voice, double beat, int midi, double beats, float gain) {
    voice(bus(b), seconds(beat), Pitch::frequency(midi), seconds(beats), gain);
}

void Song::pattern(std::string_view steps, int stepsPerBeat, drums::Hit hit, float gain) {
    if (steps.size() != static_cast<std::size_t>(beatsPerBar_ * stepsPerBeat)) {
        throw std::invalid_argument("drum pattern is not one bar long: " + std::string(steps));
    }
    // The seed depends only on the pattern's shape, so each build gives the same velocities.
    Noise humanise(static_cast<std::uint32_t>(steps.size() * 7919 + stepsPerBeat));
    for (int bar = 0; bar < bars_; ++bar) {
        for (std::size_t s = 0; s < steps.size(); ++s) {
            // Drawn before the silence test so that each step uses up one value: turning a hit
            // into a rest leaves the level of the other hits unchanged.
            const float v = humanise.next();
            if (steps[s] == '.') continue;
            // With v in [-1, 1), an 'x' lands between 0.92 and 1.08 and an 'o' between 0.46 and
            // 0.54.
            const float level = (steps[s] == 'x' ? 1.0f : 0.5f) * (1.0f + 0.08f * v);
            const double beat = bar * beatsPerBar_ + static_cast<double>(s) / stepsPerBeat;
            hit(bus(Bus::Drums), seconds(beat), gain * level);
        }
    }
}

std::vector<float> Song::mixdown(const SongMix& mix) {
    Track& lead = bus(Bus::Lead);
    if (mix.echoMix > 0) {
        // The echo runs on a copy, and its output is added to the lead bus itself, so the repeats
        // also reach the reverb, and a second mixdown would start from a lead that already has
        // them.
        Track repeats = lead;
        Echo echo(rate_, seconds(mix.echoBeats), mix.echoFeedback);
        repeats.process([&](float s) { return echo.process(s); });
        lead.mixIn(repeats, mix.echoMix);
    }
    // Must stay in the order of the Bus enum, as the loop below pairs levels and buses by index.
    const BusMix* levels[] = {&mix.lead, &mix.harmony, &mix.bass, &mix.drums};
    Track dry = Track::ofSamples(rate_, lead.size(), true);
    Track send = Track::ofSamples(rate_, lead.size(), true);
    for (std::size_t i = 0; i < buses_.size(); ++i) {
        dry.mixIn(buses_[i], levels[i]->gain);
        // The send is taken after the bus gain, so turning a bus down lowers its reverb in
        // proportion.
        send.mixIn(buses_[i], levels[i]->gain * levels[i]->reverbSend);
    }
    Reverb reverb(rate_, mix.room, mix.damp);
    send.process([&](float s) { return reverb.process(s); });
    dry.mixIn(send, 1.0f);
    return dry.samples();
}

}  // namespace sounds
