#pragma once
// LevelScene: a pager of three pages of levels. The previous and next buttons
// step the page index (clamped to 0..2), write "n/3" and slide the page group
// with its animation states: "Animation1" page 1 to 2, "Animation2" 2 to 3,
// "Animation3" 3 to 2, "Animation4" 2 to 1. A button at its end is dimmed and
// takes no press.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class LevelScene : public engine::Component {
public:
    static constexpr int numLevelIndexes = 3;
    static constexpr float kDisabledAlpha = 40 / 255.0f;

    engine::ObjectHandle prevLevelButton;  // each carries a Brisel::AnimatedButton
    engine::ObjectHandle nextLevelButton;
    engine::ObjectHandle levelGroup;       // its animation holds the page states
    engine::Handle<engine::Text> levelText;
    int m_currentLevelIndex = 0;

    void ShowPreviousLevels();
    void ShowNextLevels();

protected:
    void awake() override;

private:
    void play(std::string_view state);
    void writePage();
    static void setButtonEnabled(engine::ObjectHandle& button, bool enabled);

    engine::Handle<engine::Animator> animator_;
};
