/*
 * Reports the level select as it is shown and scrolls its map for scripts. Button states, stars,
 * totals and the map position are read from the live scene objects, found by name, while openLevel
 * and playLevel come from DataBase, so a script can compare the two. Both ops reach the buttons
 * through levelButton, which throws when another scene is active.
 */
#include "app/home_ops.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "scenes/level_scene.h"
#include "screens/level_select/level_controller.h"
#include "screens/level_select/level_scene_controller.h"
#include "state/data_base.h"
#include "state/well_known_names.h"

namespace {

engine::GameObject& levelButton(engine::Engine& engine, int level) {
    // Tested before the search, so a script in the wrong scene is told to load the right one and
    // not that a button is missing.
    if (engine.scenes().activeScene().name() != names::kLevelScene)
        throw ScriptError(std::string("the level select is not shown: load ") + names::kLevelScene + " first");
    engine::GameObject* button = engine.find("Level" + std::to_string(level), true);
    if (!button) throw ScriptError("no button for level " + std::to_string(level));
    return *button;
}

// The first active child wins, so a button with both NowObj and OoenObj on counts as "now". A
// missing child counts as inactive.
std::string stateOf(engine::GameObject& button) {
    for (const auto& [child, name] : {std::pair{"NowObj", "now"}, std::pair{"OoenObj", "cleared"},
                                      std::pair{"LockObj", "locked"}})
        if (engine::GameObject* o = button.findChild(child); o && o->activeSelf()) return name;
    return "none";
}

// Counts active star objects in whatever combination: Star1 and Star3 without Star2 give 2.
int starsShown(engine::GameObject& button) {
    int stars = 0;
    for (const char* star : {"Star1", "Star2", "Star3"})
        if (engine::GameObject* o = button.findChild(star); o && o->activeSelf()) ++stars;
    return stars;
}

// An empty answer can mean a missing object, an object without a Text, or a text that is empty.
std::string label(engine::Engine& engine, const char* name) {
    engine::GameObject* o = engine.find(name, true);
    auto* text = o ? o->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

Json showLevelOp(const Json& command, engine::Engine& engine) {
    const int level = scriptInt(command, "level");
    if (level < 1 || level > level_scene::kLevels)
        throw ScriptError("level must be between 1 and " + std::to_string(level_scene::kLevels));
    engine::GameObject& button = levelButton(engine, level);
    engine::GameObject* content = engine.find("Content", true);
    if (!content) throw ScriptError("the level select has no map content");
    if (auto* scroll = content->parent() ? content->parent()->getComponent<engine::ScrollRect>() : nullptr)
        scroll->stopMovement();  // a glide would carry the map away from the stop
    // The stop is a y position only; x and z are set to 0.
    content->transform().setLocalPosition({0, static_cast<float>(LevelSceneController::scrollPositionFor(level)), 0});
    // Runs a frame at the new position before the button is measured, so the answer includes
    // whatever that frame changed.
    engine.step();
    auto& rect = *button.getComponent<engine::RectTransform>();
    const auto corners = rect.worldCorners();
    // Half the sum of two opposite corners is the centre: (100, 40) and (180, 120) give (140, 80).
    // It is then converted from canvas to screen units.
    const engine::Vec2 pixel = rect.rootCanvas()->canvasToScreen((corners[0] + corners[2]) * 0.5f);
    return Json{{"level", level}, {"map", content->transform().localPosition().y}, {"screen", {pixel.x, pixel.y}}};
}

}  // namespace

Json levelSelectStateJson(engine::Engine& engine) {
    // Called for its checks alone; it throws in the wrong scene before anything is collected.
    levelButton(engine, 1);
    Json levels = Json::array();
    // One missing button throws and ends the whole answer, so a returned list has an entry for
    // each level from 1 up, in order.
    for (int level = 1; level <= level_scene::kLevels; ++level) {
        engine::GameObject& button = levelButton(engine, level);
        levels.push_back(Json{{"level", level}, {"state", stateOf(button)}, {"stars", starsShown(button)}});
    }
    engine::GameObject* content = engine.find("Content", true);
    engine::GameObject* icon = engine.find("NewIcon", true);
    // "map" is 0 both for a map resting at 0 and for a missing one. "NewIcon" also needs its
    // parents active, unlike the stars and state markers, which go by their own flag.
    return Json{{"scene", engine.scenes().activeScene().name()},
                {"openLevel", DataBase::openLevel},
                {"playLevel", DataBase::playLevel},
                {"map", content ? content->transform().localPosition().y : 0.0f},
                {"LevelCountText", label(engine, "LevelCountText")},
                {"WordCountText", label(engine, "WordCountText")},
                {"StarCountText", label(engine, "StarCountText")},
                {"NewIcon", icon && icon->activeInHierarchy()},
                {"levels", levels}};
}

void addHomeOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("levels", [&engine](const Json&) { return levelSelectStateJson(engine); });
    runner.add("showlevel", [&engine](const Json& c) { return showLevelOp(c, engine); });
}
