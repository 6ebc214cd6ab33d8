/*
 * Checks frame tasks, coroutines that a component starts and the engine resumes as frames pass.
 * startTask runs a task up to its first wait at once, and later steps of the engine carry it on
 * until it ends, fails, is stopped or loses its owner. The tests read progress from the shared
 * journal or from flags passed by reference, and ask the TaskHandle whether the task still runs.
 */
#include "engine_fixture.h"

using engine::GameObject;
using engine::Task;
using engine::TaskHandle;
using engine_test::EngineTest;
using engine_test::Journal;

// A component without behaviour of its own, there to own the tasks.
struct Host : engine::Component {};

class TaskTest : public EngineTest {
protected:
    GameObject& object = make("Host");
    // Needs object, so it must stay declared after it.
    Host& host = object.addComponent<Host>();

    // Marks each step with the frame in which it ran.
    static Task steps(Journal& j, const engine::Time& t, engine::WaitAwaiter (*wait)(), int count) {
        j.push_back("first " + std::to_string(t.frameCount()));
        for (int i = 0; i < count; ++i) {
            // A new awaiter is made for each turn. With count 2 the journal gets one "first" and
            // two "step" entries.
            co_await wait();
            j.push_back("step " + std::to_string(t.frameCount()));
        }
    }
    // The frame count at which a task awaiting `wait` resumed.
    std::uint64_t resumedAt(engine::WaitAwaiter wait) {
        // Zero stands for "not resumed yet". That works because a wait ends in frame 1 at the
        // earliest. The loop below gives up after 200 frames, and a wait that never ends then
        // returns 0.
        std::uint64_t at = 0;
        // The lambda takes what it needs as parameters and captures nothing. Parameters live in
        // the coroutine's frame, while captures would live in the lambda object, a temporary that
        // is gone before the task resumes.
        host.startTask([](engine::WaitAwaiter w, std::uint64_t& out, const engine::Time& t) -> Task {
            co_await std::move(w);
            out = t.frameCount();
        }(std::move(wait), at, engine.time()));
        for (int i = 0; i < 200 && at == 0; ++i) engine.step();
        return at;
    }
};

TEST_F(TaskTest, FirstStepRunsBeforeStartTaskReturns) {
    TaskHandle handle = host.startTask(steps(journal, engine.time(), engine::nextFrame, 2));
    EXPECT_EQ(take(), (Journal{"first 0"}));
    EXPECT_TRUE(handle.running());
    // The task ends in frame 2, so the third frame adds no entry.
    engine.stepFrames(3);
    EXPECT_EQ(take(), (Journal{"step 1", "step 2"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(TaskTest, EndOfFrameResumesInTheSameFrameThenOncePerFrame) {
    engine.step();
    host.startTask(steps(journal, engine.time(), engine::endOfFrame, 2));
    engine.step();  // started between frames: the next end of frame
    engine.step();
    EXPECT_EQ(take(), (Journal{"first 1", "step 2", "step 3"}));
}

TEST_F(TaskTest, WaitsEndAfterTheirTime) {
    struct Case {
        const char* name;
        engine::WaitAwaiter wait;
        // Frames from the start of the wait to its end, at 60 frames a second: 0.2 s gives 12.
        std::uint64_t frame;
    };
    Case cases[] = {
        {"0.2 s at 60 fps", engine::waitSeconds(0.2), 12},
        {"1 s", engine::waitSeconds(1.0), 60},
        {"zero still waits a frame", engine::waitSeconds(0), 1},
        {"real seconds", engine::waitRealSeconds(0.5), 30},
    };
    // The awaiters were all made at frame 0 but are awaited one after another. The 1 s wait begins
    // at frame 12 and must end at 72, so its time counts from the co_await and not from the call
    // of waitSeconds.
    for (Case& c : cases) {
        const std::uint64_t begin = engine.time().frameCount();
        EXPECT_EQ(resumedAt(std::move(c.wait)) - begin, c.frame) << c.name;
    }
}

TEST_F(TaskTest, GameTimeWaitsStandStillAtTimeScaleZero) {
    bool done = false;
    bool realDone = false;
    host.startTask([](bool& flag) -> Task {
        co_await engine::waitSeconds(0.5);
        flag = true;
    }(done));
    host.startTask([](bool& flag) -> Task {
        co_await engine::waitRealSeconds(0.5);
        flag = true;
    }(realDone));
    // 15 frames, half of either wait.
    engine.stepSeconds(0.25);
    engine.time().setTimeScale(0);
    // Frames go on at scale zero, so the real wait runs out while the game wait keeps its
    // remaining 0.25 s.
    engine.stepSeconds(5);
    EXPECT_FALSE(done);
    EXPECT_TRUE(realDone);
    engine.time().setTimeScale(1);
    engine.stepSeconds(0.25);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, WaitUntilTestsOncePerFrame) {
    int calls = 0;
    bool open = false;
    bool passed = false;
    host.startTask([](int& c, bool& o, bool& p) -> Task {
        // The comma counts the call first and then returns the flag.
        co_await engine::waitUntil([&c, &o] { return ++c, o; });
        p = true;
    }(calls, open, passed));
    EXPECT_EQ(calls, 1);  // tested at once
    engine.stepFrames(3);
    // One test at the start and one in each of the three frames.
    EXPECT_EQ(calls, 4);
    open = true;
    engine.step();
    EXPECT_TRUE(passed);
}

TEST_F(TaskTest, NestedTaskRunsToItsEndBeforeTheCallerGoesOn) {
    auto inner = [](Journal& j) -> Task {
        j.push_back("inner start");
        co_await engine::nextFrame();
        j.push_back("inner end");
    };
    host.startTask([](Journal& j, auto makeInner) -> Task {
        j.push_back("outer start");
        // Awaiting the inner task starts it in the same step, so "inner start" is in the journal
        // before any frame has passed. When it ends, the outer task goes on within that frame too.
        co_await makeInner(j);
        j.push_back("outer end");
    }(journal, inner));
    EXPECT_EQ(take(), (Journal{"outer start", "inner start"}));
    engine.step();
    EXPECT_EQ(take(), (Journal{"inner end", "outer end"}));
}

// A task's frame owns its locals; destroying the task destroys them without resuming it.
TEST_F(TaskTest, TaskDiesWithItsObjectAndIsNeverResumed) {
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    // The pointer is moved into the task, which becomes its only owner, so watch expires exactly
    // when the task's frame is destroyed.
    TaskHandle handle = host.startTask([](std::shared_ptr<int> held, Journal& j) -> Task {
        (void)held;  // kept alive by the frame
        for (;;) {
            co_await engine::nextFrame();
            j.push_back("resumed");
        }
    }(std::move(alive), journal));
    engine.step();
    take();
    object.destroy();
    engine.step();  // the object takes no more steps, its tasks neither
    EXPECT_EQ(take(), (Journal{}));
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(engine.tasks().activeCount(), 0u);
}

TEST_F(TaskTest, StoppedTasksEnd) {
    struct Case {
        const char* name;
        std::function<void(TaskHandle&)> stop;
    };
    // Destroying the component has to be the last case, since the others still start their tasks
    // on host.
    const Case cases[] = {
        {"handle", [](TaskHandle& h) { h.stop(); }},
        {"stopAllTasks", [this](TaskHandle&) { host.stopAllTasks(); }},
        {"deactivation", [this](TaskHandle&) { object.setActive(false); }},
        {"component destroyed", [this](TaskHandle&) { engine.destroy(host); }},
    };
    for (const Case& c : cases) {
        take();
        TaskHandle handle = host.startTask(steps(journal, engine.time(), engine::nextFrame, 100));
        c.stop(handle);
        engine.stepFrames(2);
        // Undoes the deactivation for the next case. The handle is read afterwards, so the check
        // also shows that activating the object does not revive a stopped task.
        object.setActive(true);
        EXPECT_EQ(take().size(), 1u) << c.name;  // only the first step ran
        EXPECT_FALSE(handle.running()) << c.name;
    }
}

TEST_F(TaskTest, ATaskMayStopItselfOrItsOwner) {
    host.startTask([](Host& h, Journal& j) -> Task {
        co_await engine::nextFrame();
        h.stopAllTasks();  // destroyed once this step returns
        j.push_back("went on to the next wait");
        co_await engine::nextFrame();
        j.push_back("never");
    }(host, journal));
    engine.stepFrames(3);
    EXPECT_EQ(take(), (Journal{"went on to the next wait"}));
}

TEST_F(TaskTest, AnObjectGoingAtTheEndOfTheFrameRunsOnlyFirstSteps) {
    object.destroy();
    // The object is only queued to go and still counts as active, so the first step runs. The task
    // is then dropped at once instead of waiting for a frame.
    TaskHandle handle = host.startTask(steps(journal, engine.time(), engine::nextFrame, 3));
    EXPECT_EQ(take(), (Journal{"first 0"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(TaskTest, InactiveObjectsStartNoTasksAndFailingTasksEnd) {
    object.setActive(false);
    // Calling steps() only creates the task. Its body waits for startTask, so a refused task
    // leaves no "first" entry.
    EXPECT_FALSE(host.startTask(steps(journal, engine.time(), engine::nextFrame, 1)).running());
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(engine::Log::contains("frame task not started: \"Host\" is inactive"));

    object.setActive(true);
    TaskHandle failing = host.startTask([]() -> Task {
        co_await engine::nextFrame();
        // The exception must not leave engine.step(). It ends this one task and its text goes to
        // the log.
        throw std::runtime_error("bad step");
    }());
    engine.step();
    EXPECT_FALSE(failing.running());
    EXPECT_TRUE(engine::Log::contains("frame task failed: bad step"));
}
