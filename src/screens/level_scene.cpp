/*
 * Steps a page index and brings the label, the slide and the two buttons into line with it. The
 * slide is chosen by the page reached and the direction, so the middle page has a different state
 * from each side. awake looks up the animator once; without a group or animator the paging still
 * works, only without the slide.
 */
#include "screens/level_scene.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/animated_button.h"

void LevelScene::awake() {
    if (auto* group = levelGroup.get()) animator_ = group->getComponent<engine::Animator>();
}

// A press at either end lands on the same page and asks for the same state again; the check keeps
// a slide already in that state from starting over.
void LevelScene::play(std::string_view state) {
    auto* animator = animator_.get();
    if (animator && !animator->isInState(state)) animator->play(state);
}

void LevelScene::writePage() {
    if (auto* text = levelText.get()) text->setText(std::to_string(m_currentLevelIndex + 1) + "/3");
}

// Image 0 is the button's own picture, image 1 its glyph: a disabled button
// hides the picture and leaves a faint glyph.
void LevelScene::setButtonEnabled(engine::ObjectHandle& button, bool enabled) {
    auto* object = button.get();
    if (!object) return;
    // Both alphas depend on the order of the images found, so a new image placed before the glyph
    // would be dimmed in its place.
    const auto images = object->getComponentsInChildren<engine::Image>(true);
    if (images.size() > 1) images[1]->setAlpha(enabled ? 1.0f : kDisabledAlpha);
    if (!images.empty()) images[0]->setAlpha(enabled ? 1.0f : 0.0f);
    if (auto* animated = object->getComponent<Brisel::AnimatedButton>()) animated->interactable = enabled;
}

void LevelScene::ShowPreviousLevels() {
    m_currentLevelIndex = std::max(m_currentLevelIndex - 1, 0);
    writePage();
    if (m_currentLevelIndex == 1) {
        play("Animation3");
        setButtonEnabled(prevLevelButton, true);
        setButtonEnabled(nextLevelButton, true);
    } else if (m_currentLevelIndex == 0) {
        play("Animation4");
        setButtonEnabled(prevLevelButton, false);
    }
}

void LevelScene::ShowNextLevels() {
    m_currentLevelIndex = std::min(m_currentLevelIndex + 1, numLevelIndexes - 1);
    writePage();
    if (m_currentLevelIndex == 2) {
        play("Animation2");
        setButtonEnabled(nextLevelButton, false);
    } else if (m_currentLevelIndex == 1) {
        play("Animation1");
        setButtonEnabled(prevLevelButton, true);
        setButtonEnabled(nextLevelButton, true);
    }
}
