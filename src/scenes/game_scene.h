#pragma once
// The stage scene "GameScenePortrait" and its templates, as data.
//
// Objects (found by name by the stage and its popups):
//   "Main Camera"   tagged "MainCamera": 720 x 1280 world units
//   "GameRoot"      PuzzleMain, ScorePopup, an AudioSource, a PopupOpener for
//                   the translation window "TransPopup" and a PopupOpener2 for
//                   the out-of-moves popup
//   "PuzzleBoard"   the board's parent node (PuzzleMain::puzzleTransform); the stage start
//                   centres and scales it to the board (BoardPlacement)
//   "GlassLine", "ImgGround", "BackPicture"   scenery sprites (each with a Liner)
//   "Canvas"        the interface canvas (1080 x 1920): status bar labels, stars,
//                   animal icons, "StartWindow" with "StageText", "UnderArrow"
//                   with its count label, "EigoButton", "DropBlockButton",
//                   "PauseButton", "HowToPlayButton", "CanWordText", the time display
//   "ScoreCanvas"   the canvas the floating score texts are put on (drawn above "Canvas")
//
// Templates (registered on the engine by registerGameTemplates):
//   "Block"  root: SpriteRenderer, BlockData (the 42 pictures of blockSprites()),
//            AudioSource (the tap clip), BoxCollider2D 85 x 85 tagged "Block", Liner;
//            child "Letter": WorldText + EigoWordController, local scale 0.1
//   "Mask"   root: SpriteRenderer ("Block/mask"), MaskTile, Liner
//   "ScoreText"      Text label + ScoreLiner (word, rescue and moves texts)
//   "GameClearText"  the clear banner: the picture "UI/clear_banner" (lettered "CLEAR!"), a
//                    transparent label with the same words, ScoreLiner
#include <vector>

#include "engine/render/sprite.h"
#include "state/well_known_names.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game_scene {

inline constexpr const char* kSceneName = names::kGameScene;
inline constexpr const char* kBlockTemplate = "Block";
inline constexpr const char* kMaskTemplate = "Mask";
inline constexpr const char* kScoreTemplate = "ScoreText";
inline constexpr const char* kGameClearTemplate = "GameClearText";

// The block's letter: em = kLetterFontSize x kLetterCharacterSize x the letter's
// scale (0.1 at rest), i.e. 56 world units, dark cocoa, centred 2 units above the block's centre.
inline constexpr int kLetterFontSize = 80;
inline constexpr float kLetterCharacterSize = 7.0f;
inline constexpr const char* kTapSound = "SOUND/SE/BlockTap";
inline constexpr float kColliderSize = 85;

// The 42 picture slots of a block, in BlockData::Sprites order: 0 letter block,
// 1 selected, 2 in a valid word, 3 unused (the letter block again), then for
// every animal kind k (4, 6, ..., 40) its picture at k and its blink at k + 1.
std::vector<engine::Sprite> blockSprites();

// Fills an empty scene with the stage's objects.
void buildGameScene(engine::Scene& scene);
// The block, mask and floating-text templates (idempotent).
void registerGameTemplates(engine::Engine& engine);

}  // namespace game_scene

// Registers the game scene, its templates and its popups' templates; the app calls it once.
void registerGameScenes(engine::Engine& engine);
