#pragma once
// ReviewButton: the level select's "Review" button. On its first frame it
// shows how many words of the word book are due today ("ふくしゅう 3" /
// "Review 3") and takes presses only while a review can be built (at least
// two due words). A press builds the review (seeded by the engine's random
// numbers, so a seeded run replays it) and starts the change to the stage
// through the SceneTransition on the same object.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class ReviewButton : public engine::Component {
public:
    engine::Handle<engine::Text> CountText;
    int dueCount() const { return due_; }

    void StartReview();

protected:
    void start() override;

private:
    int due_ = 0;
};
