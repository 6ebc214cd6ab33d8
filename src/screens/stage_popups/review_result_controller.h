#pragma once
// ReviewResultController: on the review result popup. On its first frame it
// lists each word of the review that just ended: found or not, its meaning
// and the day it is due again.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class ReviewResultController : public engine::Component {
public:
    engine::Handle<engine::Text> HeadlineText;
    engine::Handle<engine::Text> ResultText;

protected:
    void start() override;
};
