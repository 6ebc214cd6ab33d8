#include "effects/score_popup.h"

#include "effects/score_liner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/rect_preset_utils.h"

void ScorePopup::awake() {
    if (auto* object = engine().find("ScoreCanvas", true)) m_canvas = object->getComponent<engine::Canvas>();
}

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
    if (auto* liner = make(GameClearTemplate, {0, 1700, 1})) liner->GameClear();
}

void ScorePopup::MovesOutput(int count) {
    if (auto* liner = make(ScoreTemplate, {0, 1400, 1})) liner->MovesScore(count);
}

void ScorePopup::ScoreOutput(int length) {
    if (auto* liner = make(ScoreTemplate, {0, 1400, 1})) liner->UpperScore(length);
}

void ScorePopup::RescueOutput(int count) {
    if (auto* liner = make(ScoreTemplate, {0, 1400, 1})) liner->UpperRescue(count);
}
