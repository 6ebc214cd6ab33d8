/*
 * Runs due timers before each frame until the frame callback returns false.
 */
#include "engine/platform/frame_loop.h"

namespace engine {

void FrameLoop::run(Frame frame) {
    do {
        runTimers();
    } while (frame());
}

bool FrameLoop::paced() { return false; }

}  // namespace engine
