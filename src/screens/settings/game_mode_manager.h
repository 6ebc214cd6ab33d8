#pragma once
// GameModeManager: the Easy/Hard switch of the settings popup. Two toggles,
// named "Easy" and "Hard", sit in the toggle group of this scene object. On
// creation it shows the stored mode (Easy when nothing is stored) and the help
// text; OnClick, bound to the toggles' changes, stores the chosen mode under
// "SAVE_GAME_MODE". The stage reads the mode when it starts, so a change
// counts from the next stage.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

class GameModeManager : public engine::Component {
public:
    static constexpr const char* kEasy = "Easy";
    static constexpr const char* kHard = "Hard";

    engine::Handle<engine::Toggle> toggle1;  // the toggle last found on, if any
    engine::Handle<engine::ToggleGroup> toggleGroup1;
    engine::Handle<engine::Toggle> toggleEasy;
    engine::Handle<engine::Toggle> toggleHard;
    engine::Handle<engine::Text> assist_help_text;

    void OnClick();

    // Bound to each toggle's change: one OnClick per choice, also when a
    // switch-off leaves the group with none on (which changes nothing).
    void bind(engine::Toggle& toggle);

    static const char* helpText(bool japanese);

protected:
    void awake() override;
};
