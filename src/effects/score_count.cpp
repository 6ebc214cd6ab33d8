/*
 * Counts a label's number from one value to another after a delay, quickly at first and then
 * slower. A task feeds elapsed time to shownAt(), and show() turns the result into text.
 */
#include "effects/score_count.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

// From 100 to 200 at 0.225 s, u is 0.5 and eased 0.75, so 175 is shown.
int ScoreCount::shownAt(int from, int to, float seconds) {
    const float u = std::clamp(seconds / kDuration, 0.0f, 1.0f);
    const float eased = 1 - (1 - u) * (1 - u);
    if (u >= 1) return to;
    return from + static_cast<int>(std::floor(static_cast<float>(to - from) * eased));
}

void ScoreCount::countUp(int from, int to, float delay, Format format) {
    // Two running counts would overwrite each other's number on the label.
    stopTask(task_);
    format_ = std::move(format);
    show(from);
    running_ = true;
    task_ = startTask(run(from, to, delay));
}

void ScoreCount::show(int value) {
    if (auto* label = getComponent<engine::Text>()) label->setText(format_ ? format_(value) : std::to_string(value));
}

engine::Task ScoreCount::run(int from, int to, float delay) {
    co_await engine::waitSeconds(delay);
    float seconds = 0;
    for (;;) {
        seconds += engine().time().deltaTime();
        show(shownAt(from, to, seconds));
        if (seconds >= kDuration) break;
        co_await engine::endOfFrame();
    }
    running_ = false;
}
