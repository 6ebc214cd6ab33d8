#pragma once
// The level select scene "LevelScenePortrait" and its play popup, as data.
//
//   "LevelSceneController"  the totals and the map's opening place
//   "SetLanguage", "BackgroundMusic" (the level track, looped, when this scene is shown first)
//   "Canvas" (1080 x 1920) with an audio source for the button sounds:
//     "Scroll View"   the map's vertical scroll view: 720 x 1280 map units shown
//                     1.5 times enlarged, masked; its "Content" (720 x 10140,
//                     origin at the map's centre) holds the four map pictures
//                     and the level buttons
//     "Level1".."Level40"  a button each: LevelController, LevelStar,
//                     PlayPopupOpener (level N); children "NowObj" (glow ring),
//                     "OoenObj" (gold face), "Number", "Star1".."Star3",
//                     "LockObj" (grey face and padlock over the whole button:
//                     it takes the press, so a locked level cannot start),
//                     "AnimalObj" (always hidden)
//     "TopBar"        "HomeButton" (scene change to the home scene), the totals
//                     "LevelCountText", "StarCountText", "WordCountText", and
//                     "WordBookButton" (scene change to "WordBookScenePortrait")
//                     with the badge "NewIcon"
//
// Template "PlayPopup": PlayPopup + StartGamePopupController on a card with
// "HeadlineText", "BestScoreText", "Mission1Text".."Mission3Text", the star
// slots with "Star1".."Star3", "PlayButton" (scene change to
// "GameScenePortrait") and "CloseButton".
#include "engine/core/vec2.h"
#include "state/well_known_names.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace level_scene {

inline constexpr const char* kSceneName = names::kLevelScene;
inline constexpr const char* kPlayPopup = "PlayPopup";
inline constexpr int kLevels = 40;
// Map units of the scroll content: 720 wide, the whole map 10140 high.
inline constexpr engine::Vec2 kMapSize{720, 10140};
inline constexpr float kMapScale = 1.5f;  // canvas units per map unit

// Each level button's centre in the content (origin at the map's centre), level 1 first.
engine::Vec2 levelPosition(int level);

void buildLevelScene(engine::Scene& scene);
// The "PlayPopup" template (idempotent; the builder registers it when missing).
void registerLevelTemplates(engine::Engine& engine);

}  // namespace level_scene
