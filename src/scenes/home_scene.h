#pragma once
// The home scene "HomeScenePortrait", as data.
//
// World (720 x 1280 units):
//   "Main Camera"   tagged "MainCamera"
//   "HomeBackground" the sky and meadow picture
//   "TitleLogo"     the title plate; its colliders catch the falling cats
//                   (the plate's top edge and the ginger cat drawn on it)
//   "Neko1".."Neko3" decorative cats (nekoanime) dropped from above the screen
// Behaviours: "SetLanguage", "FirstStartDefaults" (before the music player),
//   "BackgroundMusic" (the one music player; here it plays the home track, looped)
// "Canvas" (1080 x 1920), buttons with their captions:
//   "StartButton"      scene change to "LevelScenePortrait"
//   "WordBookButton"   scene change to "WordBookScenePortrait"
//   "SettingsButton"   opens the template "SettingsPopup"
//   "HowToPlayButton"  opens the template "HowToPlayPopup"
//   "ShareButton"      TweetLink (share)      "PrivacyButton"  TweetLink (privacy policy)
// The popup templates belong to the settings and help screens; a button whose
// template is not registered logs a line and opens nothing.
//
// The helpers below serve the level select's scene data too.
#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "state/well_known_names.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace home_scene {

inline constexpr const char* kSceneName = names::kHomeScene;
inline constexpr const char* kSettingsPopup = "SettingsPopup";
inline constexpr const char* kHowToPlayPopup = "HowToPlayPopup";
inline constexpr const char* kButtonSound = "SOUND/SE/Button";
inline constexpr const char* kPopupSound = "SOUND/SE/Popup";

void buildHomeScene(engine::Scene& scene);
// The home scene has no templates of its own; the popups it opens are registered by their screens.
void registerHomeTemplates(engine::Engine& engine);

// ---- shared with the level select ----

// Sets the run's language from the player's choice (or the system): a scene calls it
// first, so every text it lays (and its popups) speaks that language.
void speakChosenLanguage();
// The banner placement at the bottom of the screen (none while ads are off).
void addBanner(engine::Scene& scene);
// The one music player of the run, playing `track` (looped) when this scene is the first one shown.
void addMusicPlayer(engine::Scene& scene, std::string_view track);
// Makes the button change to `target` through the faded transition.
void changesSceneTo(engine::Button& button, std::string target);
// Makes the button open the popup template `popup` under "Canvas"; the template
// is looked up at the press, so it may be registered after the scene is built.
void opensPopup(engine::Button& button, std::string popup);
// A caption under a button.
void caption(engine::GameObject& parent, std::string name, std::string text, engine::Vec2 at, int fontSize = 40);
// Plays a short sound through the canvas's audio source (the "Canvas" object carries one).
void playSound(engine::Engine& engine, std::string_view path);

}  // namespace home_scene
