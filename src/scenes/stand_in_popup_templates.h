#pragma once
// Templates of the stage's stand-in popups (see screens/stand_in_popups.h):
// "HowToPlayPopup" and the translation window "TransPopup", each a card
// under "Canvas" with the popup animation and a "CloseButton". The full
// screens replace these templates under the same names. The result and
// in-stage popups are scenes/stage_popups.h (included for their names).
#include "scenes/stage_popups.h"

namespace engine {
class Engine;
}

namespace game_scene {

inline constexpr const char* kHowToPlayPopup = "HowToPlayPopup";
inline constexpr const char* kTransPopup = "TransPopup";

void registerStandInPopupTemplates(engine::Engine& engine);

}  // namespace game_scene
