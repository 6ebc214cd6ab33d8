/*
 * Counts the due words once, at start, and uses that count for both the label and whether the
 * button can be pressed. A press asks ReviewSession for a stage separately, so the result is
 * checked again there.
 */
#include "screens/level_select/review_button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "popups/scene_transition.h"
#include "state/texts.h"
#include "state/review_session.h"

void ReviewButton::start() {
    due_ = static_cast<int>(ReviewSchedule::due(ReviewSchedule::today()).size());
    if (auto* t = CountText.get())
        t->setText(texts::format(TextId::ReviewButton, {std::to_string(due_)}));
    if (auto* b = gameObject().getComponent<engine::Button>())
        b->setInteractable(due_ >= static_cast<int>(ReviewSession::kMinWords));
}

void ReviewButton::StartReview() {
    const auto seed = static_cast<uint64_t>(engine().random().between(0, 1 << 30));
    auto stage = ReviewSession::make(seed);
    // With no stage built, nothing begins and the level select stays open.
    if (!stage) return;
    // The session is begun before the scene change is started, so it is in place for the next
    // scene.
    ReviewSession::begin(std::move(*stage));
    if (auto* change = gameObject().getComponent<Brisel::SceneTransition>()) change->PerformTransition();
}
