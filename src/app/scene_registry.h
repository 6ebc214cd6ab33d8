#pragma once
// Every scene of the game, registered in build order, and the scene a run
// starts in.
#include <string>

namespace engine {
class Engine;
}

void registerAllScenes(engine::Engine& engine);
// The scene the window opens on.
std::string firstSceneName();
