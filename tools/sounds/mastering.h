#pragma once
// Final level of every file: effects peak at a fixed level, the music tracks
// share one loudness so switching tracks never jumps in volume.
#include <vector>

namespace sounds {

struct Levels {
    double peakDb;
    double rmsDb;
};

class Mastering {
public:
    static Levels measure(const std::vector<float>& samples);
    static void removeDc(std::vector<float>& samples);
    // Brings the RMS to rmsDb unless that would push the peak over peakDb.
    static void normaliseLoudness(std::vector<float>& samples, double rmsDb, double peakDb);
    // Cuts the quiet tail of a one-shot (below floorDb of its peak) and fades
    // its last fadeSeconds, so it ends on silence rather than a click.
    static void trimTail(std::vector<float>& samples, int rate, double floorDb, double fadeSeconds);
};

}  // namespace sounds
