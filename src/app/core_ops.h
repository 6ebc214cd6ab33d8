#pragma once
// The automation ops every run has: time steps, the store, the global state,
// dictionary lookups.
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addCoreOps(ScriptRunner& runner, engine::Engine& engine);
