#pragma once
// The how-to-play popup template "HowToPlayPopup", as data.
//
//   root           Popup + HowToPlayController, the popup animation
//   "JapObject"    the Japanese pages "PlayJap8" .. "PlayJap1", the first page
//                  drawn on top; "EngObject" the same with "PlayEng…"
//     each page    the popup card ("Panel"), "Title", "Picture", "Body"
//                  from HowToPlay/pages (pages.json)
//   "PageText"     the page counter "n/8"
//   "Button Next"  HowToPlayController::NextButton
//   "CloseButton"  Popup::Close (lets the stage go on)
//
// The stage's "HowToPlayButton" opens it by this name; registering it after
// the stage's templates replaces the stand-in of the same name.
namespace engine {
class Engine;
}

namespace how_to_play_popup {

inline constexpr const char* kTemplateName = "HowToPlayPopup";

}  // namespace how_to_play_popup

void registerHowToPlayTemplate(engine::Engine& engine);
