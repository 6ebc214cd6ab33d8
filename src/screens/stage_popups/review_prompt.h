#pragma once
// ReviewPrompt: on the stage's "ReviewPromptText" label. In a review it lists
// the meanings still to find ("猫・犬 を英語で"), a found one marked, and
// follows each find; outside a review it stays hidden.
#include <string>

#include "engine/core/component.h"

class ReviewPrompt : public engine::Component {
public:
    // "○猫・犬・太陽 を英語で" / "Find the English for ○猫, 犬, 太陽".
    static std::string textFor(bool japanese);

protected:
    void update() override;

private:
    std::string shown_;
};
