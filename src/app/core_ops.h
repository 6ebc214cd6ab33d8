#pragma once
// The automation ops every run has: time steps, the store, the global state,
// dictionary lookups.
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addCoreOps(ScriptRunner& runner, engine::Engine& engine);

// A scripted run opens nothing on the system: every address the game hands to
// the browser (share, privacy policy) is kept instead, and {"op":"browser"}
// answers {"opened": [addresses, oldest first]}.
void recordBrowserOpens();
