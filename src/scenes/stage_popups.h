#pragma once
// The stage's result and in-stage popup templates, as data. Each is a card
// (the popup panel, "Open" grows it from scale 0, "Close" shrinks it) that
// the stage or its openers put under "Canvas"; captions follow LangJapanese
// when a copy is made.
//
//   "WinPopup"    WinLosePopup + WinPopController: "ClearBanner", "LevelText"
//                 in the header, "Star1".."Star3" (hidden in the template:
//                 the controller shows those earned) over their empty slots,
//                 "Mission1Text".."Mission3Text" on a dark panel, the rows
//                 "YourScoreText", "BestScoreText", "WordMadeText",
//                 "WordNowText", "WordRecordText" with their captions;
//                 "BackButton" (faded change to the level select),
//                 "RetryButton" (Reload), "NextButton" (Next)
//   "LosePopup"   WinLosePopup: "BackButton", "RetryButton" (Reload)
//   "Moves0Popup" Moves0Popup: "RecommendText", "YesButton" (AdButton),
//                 "NoButton" (Close)
//   "PausePopup"  PauseController: "ResumeButton" (Close), "RetryButton"
//                 (ReloadButton), "BackButton" (faded change to the level select)
namespace engine {
class Engine;
}

namespace game_scene {

inline constexpr const char* kWinPopup = "WinPopup";
inline constexpr const char* kLosePopup = "LosePopup";
inline constexpr const char* kReviewResultPopup = "ReviewResultPopup";
inline constexpr const char* kMoves0Popup = "Moves0Popup";
inline constexpr const char* kPausePopup = "PausePopup";
inline constexpr const char* kHowToPlayPopup = "HowToPlayPopup";  // scenes/how_to_play_popup.h
inline constexpr const char* kTransPopup = "TransPopup";          // the translation window, scenes/trans_popup_template.h

void registerStagePopupTemplates(engine::Engine& engine);

}  // namespace game_scene
