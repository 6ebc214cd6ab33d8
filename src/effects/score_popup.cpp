/*
 * Turns game events into effects on one canvas. Texts are copied from templates by make(), which
 * gives each its place and parent before its ScoreLiner is started. The confetti, block chips and
 * animal flights are components added to the canvas on first use and reused afterwards. Everything
 * is placed relative to the canvas's bottom centre, so world points and other interface objects
 * are converted to that origin first.
 */
#include "effects/score_popup.h"

#include "effects/animal_flight.h"
#include "effects/block_burst.h"
#include "effects/confetti.h"
#include "effects/score_count.h"
#include "effects/score_liner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "state/data_base.h"
#include "ui/rect_preset_utils.h"

void ScorePopup::awake() {
    if (auto* object = engine().find("ScoreCanvas", true)) m_canvas = object->getComponent<engine::Canvas>();
}

// Returns null when no copy could be made or when the copy has no ScoreLiner; that copy is
// destroyed so no stray text stays behind. Callers must check the result before starting an
// animation.
ScoreLiner* ScorePopup::make(const engine::Template& from, engine::Vec3 at) {
    engine::GameObject* text = engine().instantiate(from);
    if (!text) return nullptr;
    text->setActive(true);
    RectPresetUtils::SetAnchor(engine::RectTransform::of(*text), AnchorPresets::BottonCenter, 0, 0);
    startPosition = at;
    auto* liner = text->getComponent<ScoreLiner>();
    if (!liner) {
        engine::Log::error("floating text template has no ScoreLiner");
        text->destroy();
        return nullptr;
    }
    liner->setPlace(startPosition);
    if (auto* canvas = m_canvas.get()) text->setParent(&canvas->gameObject());
    return liner;
}

void ScorePopup::GameClearOutput() {
    if (auto* liner = make(GameClearTemplate, {0, kBannerHeight, 1})) liner->GameClear();
    if (auto* canvas = m_canvas.get()) {
        auto* confetti = canvas->getComponent<Confetti>();
        if (!confetti) confetti = &canvas->gameObject().addComponent<Confetti>();
        // The cards start 580 units up, 500 below the banner.
        confetti->burst({0, kBannerHeight - 500});
    }
}

void ScorePopup::MovesOutput(int count) {
    // A skipped clear counts the bonus with the result already on its way: no text flies over it.
    if (DataBase::bGameClearEnd) return;
    auto* liner = make(ScoreTemplate, {0, kMovesHeight, 1});
    if (!liner) return;
    // Without a score label the target stays unset and the text fades where it stands. It has to
    // be set before MovesScore(), which picks between flying and standing.
    if (auto* score = engine().find("Score Amount")) {
        liner->flyTarget = placeOnCanvas(*score);
        liner->flyTargetObject = score;
    }
    liner->MovesScore(count);
}

void ScorePopup::CountScoreAsBonusLands(int from, int to, std::function<std::string(int)> format) {
    if (DataBase::bGameClearEnd) return;  // no text flies: MovesOutput made none
    engine::GameObject* score = engine().find("Score Amount");
    if (!score) return;
    auto* count = score->getComponent<ScoreCount>();
    if (!count) count = &score->addComponent<ScoreCount>();
    // The delay is 0.9 + 0.75 * 0.8 = 1.5 s, so the 0.45 s count ends at about 1.95 s, just inside
    // the moves text's 2 s.
    count->countUp(from, to, kScoreCountDelay, std::move(format));
}

void ScorePopup::ScoreOutput(int length) {
    if (auto* liner = make(ScoreTemplate, {0, kTextHeight, 1})) liner->UpperScore(length);
}

void ScorePopup::RescueOutput(int count) {
    if (auto* liner = make(ScoreTemplate, {0, kTextHeight, 1})) liner->UpperRescue(count);
}

void ScorePopup::BlockBurstAt(engine::Vec3 world) {
    auto* canvas = m_canvas.get();
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!canvas || !camera) return;
    const engine::Vec2 point = canvas->screenToCanvas(camera->worldToScreen(world));
    auto* burst = canvas->getComponent<BlockBurst>();
    if (!burst) burst = &canvas->gameObject().addComponent<BlockBurst>();
    // Half the canvas height shifts y from a centre origin to the bottom edge: on a canvas 1920
    // units high, a point at y = 0 becomes 960.
    burst->burst({point.x, point.y + canvas->size().y / 2});
}

void ScorePopup::RescueFlight(const engine::Sprite& animal, engine::Vec3 world, float worldSize,
                              const std::string& counter) {
    auto* canvas = m_canvas.get();
    const engine::Camera* camera = engine::Camera::main(engine());
    engine::GameObject* target = engine().find(counter);
    if (!canvas || !camera || !target) return;
    // An empty result means the counter has no rectangle to aim at, so no flight is started.
    const auto to = placeOnCanvas(*target);
    if (!to) return;
    const engine::Vec2 point = canvas->screenToCanvas(camera->worldToScreen(world));
    // A second point, worldSize to the right, is projected too; the distance between the two x
    // values is the animal's width in canvas units.
    const engine::Vec2 edge = canvas->screenToCanvas(camera->worldToScreen({world.x + worldSize, world.y, world.z}));
    auto* flight = canvas->getComponent<AnimalFlight>();
    if (!flight) flight = &canvas->gameObject().addComponent<AnimalFlight>();
    flight->fly(animal, {point.x, point.y + canvas->size().y / 2}, *to, edge.x - point.x, target);
}

// Gives nothing when the canvas is gone or the object has no RectTransform. Corners 0 and 2 lie
// diagonally opposite, so their average is the centre; 0 and 3 are the two bottom corners, so
// theirs is the middle of the lower edge.
std::optional<engine::Vec2> ScorePopup::placeOnCanvas(const engine::GameObject& object) const {
    auto* canvas = m_canvas.get();
    auto* rect = object.getComponent<engine::RectTransform>();
    if (!canvas || !rect) return std::nullopt;
    // Both canvases are 1080 x 1920 units over the same screen: their corners compare directly.
    const auto target = rect->worldCorners();
    const auto whole = engine::RectTransform::of(canvas->gameObject()).worldCorners();
    const engine::Vec2 centre = (target[0] + target[2]) * 0.5f;
    const engine::Vec2 bottomCentre = (whole[0] + whole[3]) * 0.5f;
    return engine::Vec2{centre.x - bottomCentre.x, centre.y - bottomCentre.y};
}
