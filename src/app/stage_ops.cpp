/*
 * Drives the game from a script by loading scenes, tapping cells, pixels or objects, and looking
 * objects up. Taps go through the engine's input as a press and a release with a frame stepped
 * after each, so the game handles them in its own frame loop. The ops step frames themselves, and
 * the answer is built around those steps: what describes the target is taken before the tap, the
 * frame count after it. State reports come from stageStateJson().
 */
#include "app/stage_ops.h"

#include "app/stage_ops_state.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"
#include "state/well_known_names.h"

namespace {

Json pair(float a, float b) { return Json::array({a, b}); }

// [a, b] of two numbers under `key`.
engine::Vec2 scriptPair(const Json& command, const char* key) {
    // The key must be present, as operator[] on a const Json does not check for it; touchOp tests
    // contains() first.
    const Json& value = command[key];
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw ScriptError(std::string("\"") + key + "\" must be two numbers [a, b]");
    return {value[0].get<float>(), value[1].get<float>()};
}

PuzzleMain& loadedStage(engine::Engine& engine) {
    // A stage object can exist before its board is ready, and both are needed before cells can be
    // looked up.
    PuzzleMain* stage = PuzzleMain::find(engine);
    if (!stage || !stage->boardReady())
        throw ScriptError(std::string("no stage is running: load ") + names::kGameScene + " first");
    return *stage;
}

// A press in one frame and its release in the next, as a finger does.
void tapAt(engine::Engine& engine, engine::Vec2 pixel) {
    engine.input().injectPress(pixel.x, pixel.y);
    engine.step();
    engine.input().injectRelease(pixel.x, pixel.y);
    engine.step();
}

Json loadOp(const Json& command, engine::Engine& engine) {
    const std::string scene = scriptString(command, "scene");
    // All arguments are checked before playLevel is written, so a refused command leaves the level
    // as it was.
    if (engine.scenes().buildIndexOf(scene) < 0) throw ScriptError("no scene named " + scene);
    if (command.contains("level")) {
        const int level = scriptInt(command, "level");
        if (level < 1 || level > DataBase::MAXSTAGE)
            throw ScriptError("level must be between 1 and " + std::to_string(DataBase::MAXSTAGE));
        // Set before the load so that the new scene starts with it. Without "level" the previous
        // value stays in force.
        DataBase::playLevel = level;
    }
    engine.scenes().loadScene(scene);
    engine.step();  // the load happens at the end of this frame
    engine.step();  // the new scene's first frame: its start steps run
    Json answer{{"scene", engine.scenes().activeScene().name()}, {"level", DataBase::playLevel}};
    // Scenes without a stage answer only the scene and level.
    if (auto* stage = PuzzleMain::find(engine)) {
        answer["GameFlg"] = gameLoopFlgName(stage->GameFlg);
        if (!stage->startError().empty()) answer["startError"] = stage->startError();
    }
    return answer;
}

Json touchOp(const Json& command, engine::Engine& engine) {
    const engine::Camera* camera = engine::Camera::main(engine);
    Json answer = Json::object();
    engine::Vec2 pixel;
    if (command.contains("cell")) {
        PuzzleMain& stage = loadedStage(engine);
        const engine::Vec2 cell = scriptPair(command, "cell");
        // The cast cuts off fractions, so comparing back refuses them: 1.5 becomes 1, which
        // differs from 1.5.
        const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
        if (x != cell.x || y != cell.y || !stage.PuzzleData.contains(x, y))
            throw ScriptError("cell [" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "] is not on the " +
                              std::to_string(stage.columnLength) + " x " + std::to_string(stage.rowLength) + " board");
        if (!camera) throw ScriptError("the scene has no camera");
        engine::Vec3 world = stage.CellPosition(x, y);
        // Cell positions are relative to the board object, so its transform has to be applied
        // before the camera turns the point into a pixel. Without a board object the position is
        // used as it is.
        if (auto* board = stage.puzzleTransform.get()) world = board->transform().transformPoint(world);
        pixel = camera->worldToScreen(world);
        answer["cell"] = Json::array({x, y});
        answer["world"] = pair(world.x, world.y);
    } else if (command.contains("screen")) {
        pixel = scriptPair(command, "screen");
        // A screen tap works without a camera; only "world" is then left out of the answer.
        if (camera) {
            const engine::Vec3 world = camera->screenToWorld(pixel);
            answer["world"] = pair(world.x, world.y);
        }
    } else {
        throw ScriptError("touch needs \"cell\" [x, y] or \"screen\" [px, py]");
    }
    tapAt(engine, pixel);
    answer["screen"] = pair(pixel.x, pixel.y);
    answer["frame"] = engine.time().frameCount();
    return answer;
}

Json clickOp(const Json& command, engine::Engine& engine) {
    const std::string name = scriptString(command, "object");
    engine::GameObject* object = engine.find(name);
    // This lookup takes active objects only, whereas findOp also finds inactive ones.
    if (!object) throw ScriptError("no active object named " + name);
    Json answer{{"object", name}};
    const engine::Canvas* canvas = engine::Canvas::rootCanvasOf(*object);
    auto* rect = object->getComponent<engine::RectTransform>();
    if (canvas && rect) {
        const auto corners = rect->worldCorners();
        // The middle of two opposite corners: (100, 200) and (300, 260) give (200, 230).
        const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Vec2 pixel = canvas->canvasToScreen(centre);
        // Asked before the tap, because the tap may close or destroy whatever it lands on. Null
        // means nothing was hit, and the tap is still sent.
        engine::GameObject* top = engine::UiEvents::of(engine).raycast(pixel);
        answer["screen"] = pair(pixel.x, pixel.y);
        answer["hit"] = top ? Json(top->name()) : Json(nullptr);
        tapAt(engine, pixel);
    } else if (auto* button = object->getComponent<engine::Button>()) {
        // There is no pixel to tap here, so the answer has no "screen" or "hit".
        button->press();
        engine.step();
    } else {
        throw ScriptError(name + " is neither on a canvas nor a button");
    }
    answer["frame"] = engine.time().frameCount();
    return answer;
}

Json findOp(const Json& command, engine::Engine& engine) {
    const std::string name = scriptString(command, "object");
    engine::GameObject* object = engine.find(name, true);
    if (!object) throw ScriptError("no object named " + name);
    const engine::Vec3 p = object->transform().localPosition();
    Json answer{{"object", name},
                {"active", object->activeInHierarchy()},
                {"activeSelf", object->activeSelf()},
                {"position", Json::array({p.x, p.y, p.z})}};
    // The object's own label comes first, then its world text, then a label below it, even an
    // inactive one, so a button can be asked for its caption. With none of them "text" is left
    // out.
    if (auto* text = object->getComponent<engine::Text>())
        answer["text"] = text->text();
    else if (auto* world = object->getComponent<engine::WorldText>())
        answer["text"] = world->text();
    else if (auto* caption = object->getComponentInChildren<engine::Text>(true))
        answer["text"] = caption->text();
    return answer;
}

}  // namespace

// The handlers hold the engine by reference, so it must outlive the runner.
void addStageOps(ScriptRunner& runner, engine::Engine& engine) {
    runner.add("load", [&engine](const Json& c) { return loadOp(c, engine); });
    runner.add("touch", [&engine](const Json& c) { return touchOp(c, engine); });
    runner.add("click", [&engine](const Json& c) { return clickOp(c, engine); });
    runner.add("state", [&engine](const Json&) { return stageStateJson(engine); });
    runner.add("find", [&engine](const Json& c) { return findOp(c, engine); });
}
