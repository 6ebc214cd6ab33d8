#pragma once
// Templates of the stage's stand-in popups (see screens/stand_in_popups.h):
// "WinPopup", "LosePopup", "Moves0Popup", "PausePopup", "HowToPlayPopup" and
// the translation window "TransPopup". Each is a card under "Canvas" with the
// popup animation ("Open" grows it from scale 0, "Close" shrinks it) and
// named buttons: "RetryButton", "NextButton", "YesButton", "NoButton",
// "CloseButton". The full screens replace these templates under the same names.
namespace engine {
class Engine;
}

namespace game_scene {

inline constexpr const char* kWinPopup = "WinPopup";
inline constexpr const char* kLosePopup = "LosePopup";
inline constexpr const char* kMoves0Popup = "Moves0Popup";
inline constexpr const char* kPausePopup = "PausePopup";
inline constexpr const char* kHowToPlayPopup = "HowToPlayPopup";
inline constexpr const char* kTransPopup = "TransPopup";

void registerStandInPopupTemplates(engine::Engine& engine);

}  // namespace game_scene
