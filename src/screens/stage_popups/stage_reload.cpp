/*
 * Asks the scene manager to load the active scene once more.
 */
#include "screens/stage_popups/stage_reload.h"

#include "engine/core/engine.h"

void reloadStage(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.loadScene(scenes.activeScene().buildIndex());
}
