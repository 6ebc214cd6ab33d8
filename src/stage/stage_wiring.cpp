/*
 * Connects the stage's rules to effect components, UI events and physics. The effect calls look up
 * their component on a block's letter, a button or the stage object, and do nothing when it is
 * missing. The press queries tell whether the UI or an advertisement has a claim on a press, and
 * blockAt turns a world point into the block there.
 */
#include "stage/stage_wiring.h"

#include "ads/ad_screen.h"
#include "effects/eigo_button_controller.h"
#include "effects/eigo_word_controller.h"
#include "effects/score_popup.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_events.h"
#include "stage/block_data.h"
#include "stage/stage_status.h"
#include "state/data_base.h"
#include "state/well_known_names.h"

namespace stage_wiring {

namespace {

// The controller on the letter object is preferred; a block without a letter object, or with a
// bare one, falls back to the first controller among its children.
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
    // The chips fly over the translation window, so the break is seen while the meaning is open.
    if (auto* root = block.engine().find("GameRoot"))
        if (auto* texts = root->getComponent<ScorePopup>()) texts->BlockBurstAt(block.transform().position());
}

void setButtonPulse(engine::GameObject& button, bool on) {
    if (auto* c = button.getComponent<EigoButtonController>()) c->scaling = on;
}

void rescueFlight(BlockData& animal, const StageStatus& status) {
    auto* picture = animal.picture();
    engine::GameObject* root = animal.engine().find("GameRoot");
    auto* texts = root ? root->getComponent<ScorePopup>() : nullptr;
    // Checked before anything changes, so an animal that cannot fly keeps its picture on the
    // board.
    if (!picture || !texts) return;
    const AnimalType kind = animal.animalType;
    // The first matching slot wins, the same order as in StageStatus::AnimalUpdate, so the flight
    // heads for the counter that will rise.
    const char* counter = kind == status.AnimalTypeOK1   ? "AnimalItem1"
                          : kind == status.AnimalTypeOK2 ? "AnimalItem2"
                          : kind == status.AnimalTypeOK3 ? "AnimalItem3"
                                                         : nullptr;
    if (!counter) return;
    // Takes the sprite, place and width from the board's picture, which is why that picture is
    // switched off only afterwards.
    texts->RescueFlight(picture->sprite(), animal.transform().position(), picture->worldBounds().w, counter);
    picture->setEnabled(false);  // the copy in flight is the animal now; the board's one fades unseen
}

void scoreOutput(engine::GameObject& stage, int length) {
    if (auto* texts = stage.getComponent<ScorePopup>()) texts->ScoreOutput(length);
}
void rescueOutput(engine::GameObject& stage, int count) {
    if (auto* texts = stage.getComponent<ScorePopup>()) texts->RescueOutput(count);
}
void gameClearOutput(engine::GameObject& stage) {
    if (auto* texts = stage.getComponent<ScorePopup>()) texts->GameClearOutput();
}
void movesOutput(engine::GameObject& stage, int count) {
    if (auto* texts = stage.getComponent<ScorePopup>()) texts->MovesOutput(count);
}
void countScoreUp(engine::GameObject& stage, int from, const StageStatus& status) {
    auto* texts = stage.getComponent<ScorePopup>();
    if (!texts) return;
    // Goal and met state are copied into the callback, so it does not rely on status still being
    // there or unchanged. With a met goal of 1000, a count from 900 to 1200 shows plain digits at
    // 950 and the tick from 1000 on; with the goal unmet the digits stay plain throughout.
    texts->CountScoreAsBonusLands(from, status.Score, [goal = status.StarScore, met = status.b_score](int shown) {
        const std::string digits = std::to_string(shown);
        return met && shown >= goal ? StageStatus::goalMetMarkup(digits) : digits;
    });
}

bool pressTakenByUi(engine::Engine& engine) { return engine::UiEvents::of(engine).consumedThisFrame(); }

bool pressOnAd(engine::Engine& engine) {
    // While this flag is set every press counts as one on the advertisement, wherever it lands.
    if (DataBase::bGameAdStop) return true;
    // Climbs from the object hit through its parents, so a press on a child of the ad screen
    // counts too. When nothing is hit the loop does not run and the answer is false.
    for (engine::GameObject* o = engine::UiEvents::of(engine).raycast(engine.input().position()); o; o = o->parent())
        if (o->name() == AdScreen::kObjectName) return true;
    return false;
}

// Only x and y matter, and only the one collider OverlapPoint returns is examined. The result is
// null for no hit, another tag, or a tagged object without BlockData.
BlockData* blockAt(engine::Engine& engine, engine::Vec3 world) {
    engine::BoxCollider2D* hit = engine::Physics2D::OverlapPoint(engine, {world.x, world.y});
    if (!hit || hit->tag() != "Block") return nullptr;
    return hit->gameObject().getComponent<BlockData>();
}

std::vector<engine::Sprite> blockTemplatePictures(engine::Engine& engine, const engine::Template& block) {
    // The pictures are read from a short-lived instance of the template; an empty list means that
    // it could not be made or has no BlockData.
    engine::GameObject* probe = engine.instantiate(block, nullptr);
    if (!probe) return {};
    std::vector<engine::Sprite> pictures;
    if (auto* data = probe->getComponent<BlockData>()) pictures = data->Sprites;
    // The list is a copy, so it outlives the probe. Destruction is queued to the end of the frame,
    // so the probe is deactivated first to keep it out of play until then.
    probe->setActive(false);
    probe->destroy();
    return pictures;
}

}  // namespace stage_wiring
