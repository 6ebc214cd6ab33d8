// The frame loop runs its timers before every frame, in the order they were
// added, and a timer may remove itself or others while they run.
#include "engine/platform/frame_loop.h"

#include <gtest/gtest.h>

#include <string>

using engine::FrameLoop;

TEST(FrameLoop, RunsTimersBeforeEachFrameUntilTheLastFrame) {
    std::string seen;
    int frames = 0;
    const int a = FrameLoop::addTimer([&] { seen += 'a'; });
    int b = 0;
    b = FrameLoop::addTimer([&] {
        seen += 'b';
        FrameLoop::removeTimer(b);  // once only
    });
    FrameLoop::run([&] {
        seen += 'F';
        return ++frames < 3;
    });
    FrameLoop::removeTimer(a);
    EXPECT_EQ(seen, "abFaFaF");
    EXPECT_FALSE(FrameLoop::paced());
}
