#pragma once
// The automation seam for the page around the game: in a browser the page
// (and the browser tests) send the seam's JSON commands to the running game
// and read its answers, while the page's frames go on. Elsewhere the seam is
// the --script option, and this does nothing.
#include <functional>

#include "app/script_runner.h"

namespace engine {
class Engine;
}

// addOps adds the seam's ops to the port's runner.
void openScriptPort(engine::Engine& engine, const std::function<void(ScriptRunner&)>& addOps);
