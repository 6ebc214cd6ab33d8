/*
 * Walks a line of music token by token, keeping a running beat that gives each event its start and
 * is tested at each bar line. A token or bar that fails a check throws, so the caller gets the
 * complete list or nothing.
 */
#include "score_text.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sounds {

std::vector<ScoreEvent> ScoreText::parse(std::string_view text, int beatsPerBar, double& length) {
    std::vector<ScoreEvent> events;
    std::istringstream in{std::string(text)};
    std::string token;
    double beat = 0;
    int bar = 1;
    while (in >> token) {
        if (token == "|") {
            const double bars = beat / beatsPerBar;
            // The beat must be a whole number of bars and also match the bar lines counted so far,
            // so a doubled bar line fails too. In 4/4, beat 3 gives 0.75 and is refused.
            if (std::fabs(bars - std::round(bars)) > 1e-9 || std::lround(bars) != bar) {
                throw std::invalid_argument("bar " + std::to_string(bar) + " does not add up (at beat " +
                                            std::to_string(beat) + ")");
            }
            ++bar;
            continue;
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos || colon == 0) throw std::invalid_argument("token without length: " + token);
        std::size_t used = 0;
        double beats = 0;
        try {
            beats = std::stod(token.substr(colon + 1), &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // A length with trailing characters is refused: "1x" reads one character of two. An empty
        // one is caught by beats staying 0.
        if (used != token.size() - colon - 1 || beats <= 0) throw std::invalid_argument("bad length: " + token);
        const std::string name = token.substr(0, colon);
        if (name != "-") events.push_back({beat, beats, name});
        beat += beats;
    }
    length = beat;
    return events;
}

std::string ScoreText::rests(int bars, int beatsPerBar) {
    std::string out;
    for (int i = 0; i < bars; ++i) out += " -:" + std::to_string(beatsPerBar) + " |";
    return out + " ";
}

}  // namespace sounds
