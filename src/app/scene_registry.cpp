#include "app/scene_registry.h"

#include "engine/core/engine.h"
#include "scenes/game_scene.h"
#include "scenes/home_scene.h"
#include "scenes/how_to_play_popup.h"
#include "scenes/level_scene.h"
#include "scenes/settings_popup.h"
#include "scenes/trans_popup_template.h"
#include "scenes/word_book_scene.h"

// Build indices follow this order: home 0, level select 1, stage 2, word book 3.
void registerAllScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.registerScene(home_scene::kSceneName, home_scene::buildHomeScene);
    scenes.registerScene(level_scene::kSceneName, level_scene::buildLevelScene);
    registerGameScenes(engine);
    scenes.registerScene(word_book_scene::kSceneName, word_book_scene::buildWordBookScene);

    // The stage's own templates first: the screens' popups below replace its
    // simple ones of the same names.
    home_scene::registerHomeTemplates(engine);
    level_scene::registerLevelTemplates(engine);
    word_book_scene::registerWordBookTemplates(engine);
    trans_popup::registerTransPopupTemplate(engine);
    registerSettingsTemplates(engine);
    registerHowToPlayTemplate(engine);
}

std::string firstSceneName() { return home_scene::kSceneName; }
