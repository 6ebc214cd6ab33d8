/*
 * Checks the engine's clock: game time, which follows the time scale, and unscaled time, which
 * does not. The default frame lasts 1/60 s.
 */
#include "engine_fixture.h"

using engine_test::EngineTest;

class TimeTest : public EngineTest {};

TEST_F(TimeTest, ScaleChangesGameTimeFromTheNextFrame) {
    engine.stepFrames(60);
    EXPECT_NEAR(engine.time().time(), 1.0, 1e-9);
    EXPECT_EQ(engine.time().frameCount(), 60u);
    engine.time().setTimeScale(0);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 1.0f / 60);  // this frame's time is fixed
    engine.stepFrames(30);
    EXPECT_EQ(engine.time().deltaTime(), 0);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(engine.time().time(), 1.0, 1e-9);
    // 60 + 30 frames at 1/60 s make 1.5 s, the frozen ones included.
    EXPECT_NEAR(engine.time().unscaledTime(), 1.5, 1e-9);
    engine.time().setTimeScale(2);
    engine.step();
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 2.0f / 60);
    // A negative scale becomes 0, so game time cannot run backwards.
    engine.time().setTimeScale(-1);
    EXPECT_EQ(engine.time().timeScale(), 0);
}

TEST_F(TimeTest, StepSecondsCoversWholeFrames) {
    EXPECT_EQ(engine.stepSeconds(1.0), 60);  // not 61 from rounding
    // 0.01 s is 0.6 of a frame and is rounded up to one.
    EXPECT_EQ(engine.stepSeconds(0.01), 1);
    EXPECT_EQ(engine.stepSeconds(0), 0);
    engine.setFrameSeconds(0.5);
    // 1.2 / 0.5 = 2.4, so three frames.
    EXPECT_EQ(engine.stepSeconds(1.2), 3);
    // A length given to step() replaces the set 0.5 s.
    engine.step(0.1);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.1f);
}

TEST_F(TimeTest, StepInsideAFrameIsRefused) {
    struct Reentrant : engine::Component {
        // The inner call is refused, so two outer frames count as two.
        void update() override { engine().step(); }
    };
    make("R").addComponent<Reentrant>();
    engine.stepFrames(2);
    EXPECT_EQ(engine.time().frameCount(), 2u);
    EXPECT_TRUE(engine::Log::contains("Engine::step was called inside a frame"));
}
