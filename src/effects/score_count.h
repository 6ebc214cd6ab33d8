#pragma once
// ScoreCount: on the status bar's score label. When the moves bonus flies
// into the score, the shown number holds the old score until the bonus
// comes down on it, then counts up to the new one over kDuration seconds (eased out,
// so it slows into its final value) instead of jumping. The label's text
// comes from `format`, so a met score goal keeps its colour and tick. A new
// count restarts from its own start; nothing runs in between.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"

class ScoreCount : public engine::Component {
public:
    using Format = std::function<std::string(int)>;
    static constexpr float kDuration = 0.45f;

    // Shows `from` now, holds it `delay` seconds of game time, then counts up to `to`.
    void countUp(int from, int to, float delay, Format format);
    bool counting() const { return running_; }

    // The number shown `seconds` into the count (0 .. kDuration); exactly `to` at the end.
    static int shownAt(int from, int to, float seconds);

private:
    engine::Task run(int from, int to, float delay);
    void show(int value);

    Format format_;
    engine::TaskHandle task_;
    bool running_ = false;
};
