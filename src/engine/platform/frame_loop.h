#pragma once
// The frame loop's back end, one per platform. On the desktop run() calls the
// frame until it returns false and then returns. In a browser the page's
// animation frames call it and run() never returns: nothing after the call
// runs, and no destructor of the callers' objects (their stack is left as
// it is, so those objects live on for the frames).
//
// Timers stand in for threads where there are none (a browser page): each
// runs once at the start of every frame, before the frame itself.
#include <functional>

namespace engine {

class FrameLoop {
public:
    using Frame = std::function<bool()>;  // false: the last frame
    using Timer = std::function<void()>;

    static void run(Frame frame);
    // True where the back end already keeps to the display's pace (animation
    // frames): the frame must not wait on its own.
    static bool paced();

    static int addTimer(Timer timer);
    static void removeTimer(int id);
    // The timers, in the order they were added (run() calls it).
    static void runTimers();
};

}  // namespace engine
