#include "app/scene_registry.h"

#include "engine/core/engine.h"
#include "scenes/game_scene.h"

void registerAllScenes(engine::Engine& engine) { registerGameScenes(engine); }

std::string firstSceneName() { return game_scene::kSceneName; }
