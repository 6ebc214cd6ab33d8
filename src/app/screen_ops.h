#pragma once
// Automation ops that serve every screen:
//   {"op":"scroll","object":"NAME","position":[x,y]}  sets the normalised position
//        (0 to 1 on each axis, 1 at the top) of the scroll view on NAME or under it
//   {"op":"toggle","object":"NAME","on":true|false}  switches a toggle as a tap would
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addScreenOps(ScriptRunner& runner, engine::Engine& engine);
