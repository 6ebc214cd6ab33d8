// The block mover: fall and rise durations, the bounce, and time scale 0.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "stage/liner.h"

namespace {

class LinerTest : public ::testing::Test {
protected:
    LinerTest() {
        engine::Log::setEcho(false);
        engine.step();  // a first frame, so the move's immediate first step has a frame time
        object = &engine.createObject("Block");
        liner = &object->addComponent<Liner>();
    }
    // Game seconds from the start of a move to the frame that ends it.
    double runToEnd() {
        const double start = engine.time().time();
        for (int i = 0; i < 1000 && liner->iMove; ++i) engine.step();
        return engine.time().time() - start;
    }

    static constexpr double kStep = 1.0 / 64;
    engine::Engine engine{engine::EngineSettings{kStep, 1}};
    engine::GameObject* object = nullptr;
    Liner* liner = nullptr;
};

TEST_F(LinerTest, FallAndRiseLastAsTheirSeries) {
    struct Case {
        bool fall;
        int k;
        double seconds;
    } cases[] = {{true, 1, 1.0}, {true, 2, 1.4}, {true, 3, 1.56}, {false, 1, 0.4}, {false, 2, 0.56}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fall ? "fall " : "rise ") << c.k);
        const float d = c.fall ? Liner::fallDuration(c.k) : Liner::riseDuration(c.k);
        EXPECT_NEAR(d, c.seconds, 1e-6);
        object->transform().setLocalPosition({0, 300, 0});
        const engine::Vec3 target{0, 300 - 85.0f * static_cast<float>(c.k), 0};
        c.fall ? liner->OnStart(target, c.k) : liner->OnUpper(target, c.k);
        EXPECT_TRUE(liner->iMove);
        // the first step runs at once and each frame ends with one more, so the
        // last comes in the frame that covers the duration
        const double took = runToEnd();
        EXPECT_GE(took + kStep, c.seconds - 1e-4);
        EXPECT_LE(took, c.seconds + 1e-4);
        EXPECT_EQ(object->transform().localPosition(), target) << "ends exactly on its cell";
        EXPECT_EQ(liner->startPosition, (engine::Vec2{0, 300}));
    }
}

TEST_F(LinerTest, RiseIsLinearAndFallBounces) {
    object->transform().setLocalPosition({0, 0, 0});
    liner->OnUpper({0, 170, 0}, 2);  // 0.56 s
    engine.stepSeconds(0.28 - kStep);
    EXPECT_NEAR(object->transform().localPosition().y, 85, 170 * kStep / 0.56 + 0.01);

    runToEnd();
    liner->OnStart({0, 0, 0}, 1);  // 1 s down 170
    float lowest = 170;
    bool cameBack = false;
    while (liner->iMove) {
        engine.step();
        const float y = object->transform().localPosition().y;
        if (y > lowest + 1) cameBack = true;  // a rebound
        lowest = std::min(lowest, y);
    }
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(object->transform().localPosition().y, 0);
}

TEST_F(LinerTest, TimeScaleZeroHoldsAMoveInMidAir) {
    object->transform().setLocalPosition({0, 0, 0});
    liner->OnUpper({0, 85, 0}, 1);
    engine.stepFrames(5);
    const float held = object->transform().localPosition().y;
    engine.time().setTimeScale(0);
    engine.stepFrames(120);
    EXPECT_EQ(object->transform().localPosition().y, held);
    EXPECT_TRUE(liner->iMove);
    engine.time().setTimeScale(1);
    runToEnd();
    EXPECT_EQ(object->transform().localPosition().y, 85);
}

TEST(BounceOutTest, TouchesOneAtEachRebound) {
    struct Case {
        float p, value;
    } cases[] = {{0, 0}, {1 / 2.75f, 1}, {2 / 2.75f, 1}, {2.5f / 2.75f, 1}, {1, 1}, {0.5f, 0.765625f}};
    for (const auto& c : cases) EXPECT_NEAR(Liner::BounceOut(c.p), c.value, 1e-5) << c.p;
}

}  // namespace
