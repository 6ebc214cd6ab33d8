#pragma once
// The names other parts of the game find things by: the scenes the engine
// loads by name and the objects looked up in a scene. They are contracts:
// saved state, the automation seam and scripts use them as written, so they
// are spelled here once and never renamed.
namespace names {

// Scenes, in build order.
inline constexpr const char* kHomeScene = "HomeScenePortrait";
inline constexpr const char* kLevelScene = "LevelScenePortrait";
inline constexpr const char* kGameScene = "GameScenePortrait";
inline constexpr const char* kWordBookScene = "WordBookScenePortrait";

// Objects.
inline constexpr const char* kGameRoot = "GameRoot";                // the stage: PuzzleMain and its openers
inline constexpr const char* kCanvas = "Canvas";                    // every scene's interface canvas; popups open under it
inline constexpr const char* kAdMob = "AdMob";                      // the game scene's ad placements
inline constexpr const char* kBackgroundMusic = "BackgroundMusic";  // the scene's music player
inline constexpr const char* kWordBook = "WordBook";                // the word book screen's controller

}  // namespace names
