#pragma once
// The popups of the stage, as the game scene hands them to PuzzleMain: the
// translation window and the out-of-moves offer through the openers on
// "GameRoot", the how-to-play popup through the opener on "HowToPlayButton",
// the result popups as copies under "Canvas" with their dimmed background.
#include "stage/popup_hooks.h"

namespace game_scene {

PopupHooks stagePopupHooks();

}  // namespace game_scene
