#pragma once
// The one-shot effects, before mastering.
#include <vector>

namespace sounds::effects {

constexpr int kRate = 44100;

std::vector<float> harp();        // a bright rising arpeggio: word accepted
std::vector<float> magical();     // a rising sparkle: stage cleared
std::vector<float> button();      // a soft pop: buttons, moves bonus
std::vector<float> kittenMeow();  // a kitten's "mi-a-ow": rescue, cat landing
std::vector<float> blockTap();    // a light wooden tap: letter block tapped
std::vector<float> cancel();      // a soft falling blip: selection cancelled
std::vector<float> popup();       // a soft whoosh ending in a pop: popup opens

}  // namespace sounds::effects
