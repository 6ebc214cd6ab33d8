#pragma once
// The settings popup template "SettingsPopup", as data.
//
//   root            Popup + GameModeManager + ToggleGroup, the popup animation
//     "Easy", "Hard"  the two mode toggles of the group (OnClick on a change)
//     "HelpText"      GameModeManager::assist_help_text
//     "MusicButton"   "Button": MusicButton + SpriteSwapper (on / off icons);
//                     "Slider": MusicManager on an on/off slider
//     "SoundButton"   the same with SoundButton and SoundManager
//     "CreditsButton" opens the credits popup over this one
//     "CloseButton"   Popup::Close
//
// A press on a switch's button flips the switch and its icon and moves the
// slider beside it along (without firing it); moving the slider flips the
// button through the managers. "MusicButton/Button" and
// "SoundButton/Button" are looked up by those paths, so no other object of
// the scene may carry these names.
namespace engine {
class Engine;
}

namespace settings_popup {

inline constexpr const char* kTemplateName = "SettingsPopup";

}  // namespace settings_popup

// Also registers the credits popup it opens.
void registerSettingsTemplates(engine::Engine& engine);
