#pragma once
// The translation popup template "TransPopup": a card of 720 x 840 canvas
// units at (0, 20), so that in the stage it lies between the word button and
// the place where the floating score texts rise. Root: the popup picture,
// Brisel::Popup, TransPopupController and the popup animation ("Open" grows
// it from scale 0). Children:
//   "Title"        the header caption
//   "NewIcon"      the "NEW" badge, shown for a word new to the word book
//   "EngText"      the English word, big
//   "JapText"      the Japanese meaning, wrapped, from the top left
//   "CloseButton"  Popup::Close2 (in the stage it lets the board take taps
//                  again; elsewhere it fades the background)
// The stage opens it as a window (no background); the word book opens it
// with its background.
namespace engine {
class Engine;
}

namespace trans_popup {

inline constexpr const char* kTemplateName = "TransPopup";

// Registers (or replaces) the template "TransPopup".
void registerTransPopupTemplate(engine::Engine& engine);

}  // namespace trans_popup
