/*
 * Lets a script move scroll views and switch toggles by object name. Each op finds its object,
 * checks its arguments, changes the component, steps one frame and then answers with the value
 * read back, so the answer shows what the component holds after that frame. Bad commands leave as
 * ScriptError before anything is changed.
 */
#include "app/screen_ops.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace {

engine::GameObject& activeObject(engine::Engine& engine, const Json& command) {
    const std::string name = scriptString(command, "object");
    engine::GameObject* object = engine.find(name);
    if (!object) throw ScriptError("no active object named " + name);
    return *object;
}

Json scrollOp(const Json& command, engine::Engine& engine) {
    engine::GameObject& object = activeObject(engine, command);
    // A scroll view on the object itself wins over one below it.
    auto* scroll = object.getComponent<engine::ScrollRect>();
    if (!scroll) scroll = object.getComponentInChildren<engine::ScrollRect>();
    if (!scroll) throw ScriptError(object.name() + " has no scroll view");
    // at() throws a Json exception when the key is missing, which ScriptRunner answers as bad
    // arguments.
    const Json& position = command.at("position");
    if (!position.is_array() || position.size() != 2 || !position[0].is_number() || !position[1].is_number())
        throw ScriptError("\"position\" must be [x, y]");
    // Values outside the range are pulled in, not refused: 1.4 becomes 1.
    auto clamp01 = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    scroll->setNormalizedPosition({clamp01(position[0].get<double>()), clamp01(position[1].get<double>())});
    engine.step();
    const engine::Vec2 now = scroll->normalizedPosition();
    return Json{{"object", object.name()}, {"position", {now.x, now.y}}};
}

Json toggleOp(const Json& command, engine::Engine& engine) {
    engine::GameObject& object = activeObject(engine, command);
    auto* toggle = object.getComponent<engine::Toggle>();
    if (!toggle) throw ScriptError(object.name() + " is not a toggle");
    if (!command.contains("on") || !command["on"].is_boolean()) throw ScriptError("\"on\" must be true or false");
    toggle->setIsOn(command["on"].get<bool>());
    engine.step();
    return Json{{"object", object.name()}, {"on", toggle->isOn()}};
}

}  // namespace

void addScreenOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("scroll", [&engine](const Json& c) { return scrollOp(c, engine); });
    runner.add("toggle", [&engine](const Json& c) { return toggleOp(c, engine); });
}
