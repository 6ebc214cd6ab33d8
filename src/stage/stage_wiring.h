#pragma once
// Where the stage meets its partners on the scene: the floating score texts,
// the pulse and break animations of letters and the word button, the board's
// hit test and the interface's claim on a press.
#include <vector>

#include "engine/core/vec3.h"
#include "engine/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
class Template;
}  // namespace engine
class BlockData;
class StageStatus;

namespace stage_wiring {

// EigoWordController on the block's letter: pulse while in a valid word; break.
void setLetterPulse(BlockData& block, bool on);
void setLetterBreak(BlockData& block);
// EigoButtonController on the word button.
void setButtonPulse(engine::GameObject& button, bool on);

// ScorePopup on the stage object.
void scoreOutput(engine::GameObject& stage, int length);
void rescueOutput(engine::GameObject& stage, int count);
// The rescued animal's picture leaves the board and flies into its counter on the status bar.
void rescueFlight(BlockData& animal, const StageStatus& status);
void gameClearOutput(engine::GameObject& stage);
void movesOutput(engine::GameObject& stage, int count);
// The score label counts up from `from` to the status's score as the moves bonus lands in it.
void countScoreUp(engine::GameObject& stage, int from, const StageStatus& status);

// The press of this frame landed on the interface (a button, a popup), not the board.
bool pressTakenByUi(engine::Engine& engine);
// The press of this frame landed on an ad (its card, close button or banner), or an ad covers the screen.
bool pressOnAd(engine::Engine& engine);
// The block whose collider tagged "Block" is topmost at a world point.
BlockData* blockAt(engine::Engine& engine, engine::Vec3 world);

// The pictures of the block template, read from a copy that is removed again.
std::vector<engine::Sprite> blockTemplatePictures(engine::Engine& engine, const engine::Template& block);

}  // namespace stage_wiring
