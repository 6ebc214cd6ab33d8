// The seam in a page: window.Module.ccall("pellume_command", "string",
// ["string"], [line]) answers one command line. Besides the seam's own ops,
// "where" tells where a player would tap, without tapping:
//   {"op":"where","object":"NAME"}  the centre of the object's rectangle
//   {"op":"where","cell":[x,y]}     a board cell's centre
// both in pixels of the game's screen, with "screenSize" to scale them, and
// "hit": what a tap there would land on. {"op":"now"} gives the frame and
// the game time, so a page can wait on game time as scripts step it.
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/script_port.h"
#include "engine/core/engine.h"
#include "engine/platform/system_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "stage/puzzle_main.h"

namespace {

std::unique_ptr<ScriptRunner>& port() {
    static std::unique_ptr<ScriptRunner> runner;
    return runner;
}

Json pixelAnswer(engine::Engine& engine, engine::Vec2 pixel) {
    engine::GameObject* top = engine::UiEvents::of(engine).raycast(pixel);
    return Json{{"screen", Json::array({pixel.x, pixel.y})},
                {"screenSize", Json::array({engine::SystemScreen::size().x, engine::SystemScreen::size().y})},
                {"hit", top ? Json(top->name()) : Json(nullptr)}};
}

Json nowOp(engine::Engine& engine) {
    return Json{{"frame", engine.time().frameCount()}, {"time", engine.time().time()},
                {"scene", engine.scenes().activeScene().name()}};
}

Json whereOp(const Json& command, engine::Engine& engine) {
    if (command.contains("cell")) {
        const Json& cell = command["cell"];
        if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer())
            throw ScriptError("\"cell\" must be two whole numbers [x, y]");
        PuzzleMain* stage = PuzzleMain::find(engine);
        if (!stage || !stage->boardReady()) throw ScriptError("no stage is running");
        const int x = cell[0].get<int>(), y = cell[1].get<int>();
        if (!stage->PuzzleData.contains(x, y)) throw ScriptError("the cell is not on the board");
        const engine::Camera* camera = engine::Camera::main(engine);
        if (!camera) throw ScriptError("the scene has no camera");
        engine::Vec3 world = stage->CellPosition(x, y);
        if (auto* board = stage->puzzleTransform.get()) world = board->transform().transformPoint(world);
        return pixelAnswer(engine, camera->worldToScreen(world));
    }
    const std::string name = scriptString(command, "object");
    engine::GameObject* object = engine.find(name);
    if (!object) throw ScriptError("no active object named " + name);
    const engine::Canvas* canvas = engine::Canvas::rootCanvasOf(*object);
    auto* rect = object->getComponent<engine::RectTransform>();
    if (!canvas || !rect) throw ScriptError(name + " is not on a canvas");
    const auto corners = rect->worldCorners();
    return pixelAnswer(engine, canvas->canvasToScreen((corners[0] + corners[2]) * 0.5f));
}

}  // namespace

void openScriptPort(engine::Engine& engine, const std::function<void(ScriptRunner&)>& addOps) {
    port() = std::make_unique<ScriptRunner>();
    addOps(*port());
    port()->add("where", [&engine](const Json& c) { return whereOp(c, engine); });
    port()->add("now", [&engine](const Json&) { return nowOp(engine); });
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* pellume_command(const char* line) {
    static std::string answer;
    answer = port() ? port()->handleLine(line).dump() : std::string(R"({"error":"the game has not started"})");
    return answer.c_str();
}
