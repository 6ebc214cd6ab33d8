/*
 * Keeps one shared record of the screen's metrics behind static getters and setters. setSize()
 * overwrites the safe area, so a caller with a smaller one must call setSafeArea() afterwards. A
 * resolution request is only recorded and changes none of the other values.
 */
#include "engine/platform/system_screen.h"

#include <cmath>

namespace engine {

namespace {

struct State {
    Vec2 size = SystemScreen::kDefaultSize;
    Rect safeArea{0, 0, SystemScreen::kDefaultSize.x, SystemScreen::kDefaultSize.y};
    float dpi = 96;
    SystemScreen::ResolutionRequest request;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

Vec2 SystemScreen::size() { return state().size; }
int SystemScreen::width() { return static_cast<int>(std::lround(state().size.x)); }
int SystemScreen::height() { return static_cast<int>(std::lround(state().size.y)); }

void SystemScreen::setSize(Vec2 pixels) {
    // The negated comparisons also refuse NaN, which a plain "< 1" would let through.
    if (!(pixels.x >= 1) || !(pixels.y >= 1)) return;  // a minimised window keeps the last size
    state().size = pixels;
    state().safeArea = {0, 0, pixels.x, pixels.y};
}

Rect SystemScreen::safeArea() { return state().safeArea; }
void SystemScreen::setSafeArea(Rect pixels) { state().safeArea = pixels; }
float SystemScreen::dpi() { return state().dpi; }
void SystemScreen::setDpi(float dpi) {
    // Zero, negative and NaN densities are ignored and the last good value stays.
    if (dpi > 0) state().dpi = dpi;
}

void SystemScreen::setResolution(int width, int height, bool fullScreen) {
    state().request = {width, height, fullScreen};
}

SystemScreen::ResolutionRequest SystemScreen::lastResolutionRequest() { return state().request; }

void SystemScreen::reset() { state() = State{}; }

}  // namespace engine
