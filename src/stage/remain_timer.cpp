/*
 * Runs a label's count-down: awake loads the start value, then each update takes off the frame's
 * time, holds at zero and writes the result.
 */
#include "stage/remain_timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "stage/stage_view.h"

void RemainTimer::awake() {
    uiText = &gameObject();
    currentTime = gameTime;
}

std::string RemainTimer::Format(float t) {
    const int minutes = static_cast<int>(std::floor(t / 60));
    const float rest = t - 60.0f * static_cast<float>(minutes);
    const int seconds = static_cast<int>(std::floor(rest));
    // What is left of the whole seconds becomes milliseconds: 75.5 gives 1 minute, rest 15.5, 15
    // seconds and 500, so "01:15:500".
    const int millis = static_cast<int>(std::floor((rest - static_cast<float>(seconds)) * 1000));
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", minutes, seconds, millis);
    return text;
}

void RemainTimer::update() {
    currentTime = std::max(currentTime - engine().time().deltaTime(), 0.0f);
    if (auto* label = uiText.get()) stage_view::setLabel(*label, Format(currentTime));
}
