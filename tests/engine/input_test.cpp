/*
 * Feeds made-up pointer and key events and work from other threads into the engine and checks in
 * which frame they show up. Injected events and posted work are queued and become visible with the
 * next step, so each test queues first, steps, and then reads the state. Press, release and keys
 * last for one frame, while the position stays until a later event changes it.
 */
#include "engine_fixture.h"

#include <thread>

using engine::Key;
using engine::KeyEvent;
using engine::Vec2;
using engine_test::EngineTest;

class InputTest : public EngineTest {
protected:
    // The base class has already built the engine when this is bound, so the reference holds for
    // the whole test.
    engine::Input& input = engine.input();
    // Packs the three flags into one text, so "P-H" is a new press still held and "PR-" a press
    // and release within one frame.
    std::string state() const {
        return std::string(input.pressedThisFrame() ? "P" : "-") + (input.releasedThisFrame() ? "R" : "-") +
               (input.held() ? "H" : "-");
    }
};

TEST_F(InputTest, InjectedEventsApplyAtTheNextFrame) {
    input.injectPress(10, 20);
    EXPECT_EQ(state(), "---");
    engine.step();
    EXPECT_EQ(state(), "P-H");
    EXPECT_EQ(input.position(), (Vec2{10, 20}));
    input.injectMove(30, 40);
    engine.step();
    EXPECT_EQ(state(), "--H");
    EXPECT_EQ(input.position(), (Vec2{30, 40}));
    input.injectRelease(35, 45);
    engine.step();
    EXPECT_EQ(state(), "-R-");
    engine.step();
    EXPECT_EQ(state(), "---");
    EXPECT_EQ(input.position(), (Vec2{35, 45}));
}

TEST_F(InputTest, ASecondTapInOneFrameIsNotLost) {
    input.injectTap(1, 1);
    input.injectTap(2, 2);
    // A frame reports one position, so the first tap is delivered whole and the second is kept for
    // the following step.
    engine.step();
    EXPECT_EQ(state(), "PR-");
    EXPECT_EQ(input.position(), (Vec2{1, 1}));
    engine.step();
    EXPECT_EQ(state(), "PR-");
    EXPECT_EQ(input.position(), (Vec2{2, 2}));
    engine.step();
    EXPECT_EQ(state(), "---");
}

TEST_F(InputTest, KeysArriveAsPlainEventsForOneFrame) {
    input.injectLetter('c');
    input.injectLetter('A');
    input.injectLetter('1');  // not a letter: ignored
    input.injectKey(Key::Backspace);
    input.injectKey(Key::Enter);
    input.injectKey(Key::Escape);
    engine.step();
    // Letters arrive as capitals, so 'c' becomes 'C', and the order of injection is kept.
    EXPECT_EQ(input.keysThisFrame(), (std::vector<KeyEvent>{{Key::Letter, 'C'},
                                                            {Key::Letter, 'A'},
                                                            {Key::Backspace, 0},
                                                            {Key::Enter, 0},
                                                            {Key::Escape, 0}}));
    engine.step();
    EXPECT_TRUE(input.keysThisFrame().empty());
}

TEST_F(InputTest, WorkPostedFromOtherThreadsRunsAtTheNextInputStage) {
    std::vector<int> order;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The thread number is captured by value because the loop variable changes. The posted
            // work runs in step(), on the test's own thread, so order needs no lock.
            for (int i = 0; i < 100; ++i) engine.mainThread().post([&order, t] { order.push_back(t); });
        });
    // All threads must be finished before the step, so that the full 4 x 100 = 400 pieces of work
    // are queued.
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(order.empty());
    engine.step();
    EXPECT_EQ(order.size(), 400u);

    // Work that posts again runs in the following frame, not in a loop now.
    int runs = 0;
    // Needs a named function type, because a lambda held in an auto variable cannot refer to
    // itself.
    std::function<void()> again = [&] {
        ++runs;
        engine.mainThread().post(again);
    };
    engine.mainThread().post(again);
    engine.stepFrames(3);
    EXPECT_EQ(runs, 3);
}
