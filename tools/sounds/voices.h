#pragma once
// Pitched instruments. Each one adds a single note to a track: start and
// length in seconds, gain the note's peak level. Plucked and struck voices
// ring on past `length` by their own decay; held voices release after it.
#include "track.h"

namespace sounds::voices {

using Voice = void (*)(Track& out, double start, double freq, double length, float gain);

void marimba(Track& out, double start, double freq, double length, float gain);
// Nylon string: warm, few overtones; damped soon after `length`.
void pluck(Track& out, double start, double freq, double length, float gain);
// Harp string: brighter and longer than pluck, never damped.
void harp(Track& out, double start, double freq, double length, float gain);
// Tine piano: light FM whose brightness fades as the note rings.
void electricPiano(Track& out, double start, double freq, double length, float gain);
// Music-box bell.
void celesta(Track& out, double start, double freq, double length, float gain);
void flute(Track& out, double start, double freq, double length, float gain);
void bass(Track& out, double start, double freq, double length, float gain);
// Slow-breathing chord bed of three detuned voices.
void pad(Track& out, double start, double freq, double length, float gain);

}  // namespace sounds::voices
