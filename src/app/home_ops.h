#pragma once
// Automation ops of the level select (the home screen needs none beyond
// "click", "find" and "state"):
//   {"op":"levels"}  the level select as shown: the open level, the map's
//        position, the totals, whether "NewIcon" shows, and each level's
//        state ("now", "cleared", "locked") and stars
//   {"op":"showlevel","level":N}  scrolls the map to the stop that brings
//        level N into the middle of the view (the place the screen opens at
//        when N is the open level), so {"op":"click","object":"LevelN"} reaches it;
//        answers the button's screen position
#include "app/script_runner.h"

namespace engine {
class Engine;
}

Json levelSelectStateJson(engine::Engine& engine);
void addHomeOps(ScriptRunner& runner, engine::Engine& engine);
