#pragma once
// Soft percussion. Each hit adds one stroke to a track at `start` seconds,
// gain its peak level. Noise is seeded by the hit's position, so every
// stroke differs a little yet the output never changes between builds.
#include "track.h"

namespace sounds::drums {

using Hit = void (*)(Track& out, double start, float gain);

void kick(Track& out, double start, float gain);
// A brushed snare: more hush than crack.
void brush(Track& out, double start, float gain);
void shaker(Track& out, double start, float gain);
void congaLow(Track& out, double start, float gain);
void congaHigh(Track& out, double start, float gain);
void woodBlock(Track& out, double start, float gain);

}  // namespace sounds::drums
