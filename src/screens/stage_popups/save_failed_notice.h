#pragma once
// The line the stage-clear popup shows when the clear could not be written to
// disk (a full or read-only disk): the game tries again at the next chance,
// but the player should know that closing it now may lose this clear.
#include <string_view>

#include "state/texts.h"

inline std::string_view saveFailedNotice(bool japanese) { return texts::get(TextId::ProgressNotSaved, japanese); }
