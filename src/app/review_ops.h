#pragma once
// The automation ops of the learning tools, answered as JSON:
//   {"op":"clock","set":"2026/12/25 10:00"}  (or "days":N to move it on) sets
//        the game's wall clock (a test clock from then on); answers now and today
//   {"op":"reviewdue"}  today and the due words, in the order a review takes
//        them: item_id, word, box, due, meaning
//   {"op":"reviewstart","seed":N}  builds a review from today's due words
//        (seeded) and opens the stage on it; answers its board and words, or
//        started:false when fewer than two words are due
//   {"op":"review"}  the running review (or the last one, with cleared):
//        each word, its prompt, found, and its box and due day once reviewed
//   {"op":"schedule"}  every word's box and due day
//   {"op":"speak","word":"cat"}  makes (or finds) the word's cached WAV, blocking;
//        answers whether speech is available, the file and its size
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addReviewOps(ScriptRunner& runner, engine::Engine& engine);
