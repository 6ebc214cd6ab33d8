#pragma once
// The credits popup template "CreditsPopup", opened from the settings popup's
// "CreditsButton": who made the game and every third-party part with its
// licence, in the player's language (resources Credits/credits_ja, _en).
//
//   root            Popup, the popup animation, the panel
//     "Title"         "クレジット" / "Credits"
//     "Body"          the credits text, wrapped
//     "CloseButton"   Popup::Close
namespace engine {
class Engine;
}

namespace credits_popup {

inline constexpr const char* kTemplateName = "CreditsPopup";
inline constexpr const char* kButtonName = "CreditsButton";

}  // namespace credits_popup

void registerCreditsTemplate(engine::Engine& engine);
