#pragma once
// The four background tunes, each one seamless loop, before mastering.
#include <vector>

namespace sounds::music {

// Music is soft and low in the highs, so half the CD rate loses nothing
// and halves the files.
constexpr int kRate = 22050;

// Level select: a cheerful walking tune, C major, 4/4.
std::vector<float> happySteps();
// Stage: a lively marimba tune over a 12/8 bell pattern, G major.
std::vector<float> africanHuapangazo();
// Stage: bright and relaxed, flute over electric piano, D major.
std::vector<float> sunnyDay();
// Stage: a calm music-box lullaby in 3/4, C major.
std::vector<float> nightlight();

}  // namespace sounds::music
