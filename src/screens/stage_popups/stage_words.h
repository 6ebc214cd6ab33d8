#pragma once
// The words made in the running stage, one line each: the word and its first
// meaning ("cat  猫"), for the result popups. Read from the dictionary by the
// ids the stage recorded; a word the dictionary cannot give a meaning for
// shows alone. At most `most` lines, then "…"; lines are joined by `separator`.
#include <cstddef>
#include <string>

namespace stage_words {

std::string lines(std::size_t most, const std::string& separator = "\n");
// The first sense of a dictionary meaning: up to the first "/", its labels dropped.
std::string firstSense(const std::string& mean);

}  // namespace stage_words
