#pragma once
// The stage's reload: the active scene is loaded again by its index, which
// rebuilds the stage from playLevel and discards every popup with the scene.
namespace engine {
class Engine;
}

void reloadStage(engine::Engine& engine);
