#include "stage/stage_wiring.h"

#include "effects/eigo_button_controller.h"
#include "effects/eigo_word_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "stage/block_data.h"

namespace stage_wiring {

namespace {

EigoWordController* letterAnimation(BlockData& block) {
    engine::GameObject* letter = block.letterObject();
    if (letter)
        if (auto* c = letter->getComponent<EigoWordController>()) return c;
    return block.gameObject().getComponentInChildren<EigoWordController>(true);
}

}  // namespace

void setLetterPulse(BlockData& block, bool on) {
    if (auto* c = letterAnimation(block)) c->scalingFlg = on;
}

void setLetterBreak(BlockData& block) {
    if (auto* c = letterAnimation(block)) c->breakFlg = true;
}

void setButtonPulse(engine::GameObject& button, bool on) {
    if (auto* c = button.getComponent<EigoButtonController>()) c->scaling = on;
}

void scoreOutput(engine::GameObject&, int) {}
void rescueOutput(engine::GameObject&, int) {}
void gameClearOutput(engine::GameObject&) {}
void movesOutput(engine::GameObject&, int) {}

void openTranslation(engine::GameObject&) {}
void openOutOfMoves(engine::GameObject&) {}
void openHowToPlay(engine::Engine&) {}

void openResultPopup(engine::Engine& engine, const engine::Template& popup) {
    engine::GameObject* canvas = engine.find("Canvas");
    engine::GameObject* copy = engine.instantiate(popup, nullptr);
    if (!copy) return;
    copy->setActive(true);
    copy->transform().setLocalScale({0, 0, 0});
    if (canvas) copy->setParent(canvas);
}

bool pressTakenByUi(engine::Engine&) { return false; }

BlockData* blockAt(engine::Engine& engine, engine::Vec3 world) {
    engine::BoxCollider2D* hit = engine::Physics2D::OverlapPoint(engine, {world.x, world.y});
    if (!hit || hit->tag() != "Block") return nullptr;
    return hit->gameObject().getComponent<BlockData>();
}

std::vector<engine::Sprite> blockTemplatePictures(engine::Engine& engine, const engine::Template& block) {
    engine::GameObject* probe = engine.instantiate(block, nullptr);
    if (!probe) return {};
    std::vector<engine::Sprite> pictures;
    if (auto* data = probe->getComponent<BlockData>()) pictures = data->Sprites;
    probe->setActive(false);
    probe->destroy();
    return pictures;
}

}  // namespace stage_wiring
