// The browser's frame loop: one frame per animation frame of the page.
#include <emscripten.h>

#include "engine/platform/frame_loop.h"
#include "engine/platform/web_page.h"

namespace engine {
namespace {

FrameLoop::Frame& current() {
    static FrameLoop::Frame frame;
    return frame;
}

void oneFrame() {
    FrameLoop::runTimers();
    const bool more = current()();
    WebPage::frameShown();
    if (!more) emscripten_cancel_main_loop();
}

}  // namespace

void FrameLoop::run(Frame frame) {
    current() = std::move(frame);
    // 0 frames a second: the page's requestAnimationFrame sets the pace.
    // Never returns: an exception leaves the callers, keeping their stack.
    emscripten_set_main_loop(oneFrame, 0, 1);
}

bool FrameLoop::paced() { return true; }

}  // namespace engine
