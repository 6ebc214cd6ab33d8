/*
 * Pins down the order in which the engine calls its components and the other stages of a frame.
 * Recorders write each call into one journal, and a test compares the whole list, so a missing,
 * extra or misplaced call fails. Setup entries are dropped with take() before the part under test.
 * Awake and enable come at once on an active object, start comes with its first frame, and
 * destruction and scene loading wait for the frame's end.
 */
#include "engine_fixture.h"

using engine::GameObject;
using engine::Task;
using engine_test::EngineTest;
using engine_test::Journal;
using engine_test::Recorder;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, ComponentStepsRunInTheirOrder) {
    GameObject& object = make("A");
    record(object, "a");
    EXPECT_EQ(take(), (Journal{"a:awake", "a:enable"}));  // at once on creation
    engine.step();
    EXPECT_EQ(take(), (Journal{"a:start", "a:update", "a:late"}));
    engine.step();
    EXPECT_EQ(take(), (Journal{"a:update", "a:late"}));
}

// One frame visits its stages in a fixed order, whatever the order of registration.
TEST_F(LifecycleTest, FrameStagesRunInOrder) {
    GameObject& object = make("A");
    Recorder& a = record(object, "a");
    engine.addDrawCallback([&] { journal.push_back("draw"); });
    engine.step();
    take();

    a.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        // Everything the task needs is passed as a parameter, because parameters live in the
        // coroutine's own frame, while the lambda object is gone at the end of this statement.
        self.startTask([](Journal& j, engine::Engine& e, GameObject& o) -> Task {
            co_await engine::endOfFrame();
            j.push_back("end-of-frame task");
            // Both requests are carried out after the task yields: the journal shows the object's
            // teardown first and the new scene's build after it.
            e.destroy(o);
            e.scenes().loadScene("Next");
            co_await engine::nextFrame();
            j.push_back("never: the task dies with its object");
        }(journal, engine, object));
    };
    engine.scenes().registerScene("Next", [&](engine::Scene&) { journal.push_back("scene built"); });
    engine.input().injectPress(1, 1);
    // Reads the input inside the posted work, which shows that the frame's input is applied before
    // posted work runs, and both before update.
    engine.mainThread().post([&] { journal.push_back(engine.input().pressedThisFrame() ? "posted, input seen" : "posted"); });
    engine.step();
    EXPECT_EQ(take(), (Journal{"posted, input seen", "a:update", "a:late", "draw", "end-of-frame task", "a:disable",
                               "a:destroy", "scene built"}));
}

TEST_F(LifecycleTest, NextFrameTasksRunBetweenUpdateAndLateUpdate) {
    GameObject& object = make("A");
    Recorder& a = record(object, "a");
    a.startTask([](Journal& j) -> Task {
        for (;;) {
            co_await engine::nextFrame();
            j.push_back("task");
        }
    }(journal));
    // The task is already waiting for a next frame here; this step also brings the start entry, so
    // the steady order is checked in the second one.
    engine.step();
    take();
    engine.step();
    EXPECT_EQ(take(), (Journal{"a:update", "task", "a:late"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNext) {
    GameObject& object = make("A");
    Recorder& a = record(object, "a");
    engine.step();
    take();
    a.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        // Made in the middle of an update, so the new recorder gets neither start, update nor late
        // in this frame, even though the late step is still to come.
        record(make("B"), "b");  // awake at once, nothing else this frame
    };
    engine.step();
    EXPECT_EQ(take(), (Journal{"a:update", "b:awake", "b:enable", "a:late"}));
    engine.step();
    EXPECT_EQ(take(), (Journal{"b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderNotHierarchy) {
    GameObject& parent = make("P");
    GameObject& child = make("C", &parent);
    // The child's recorder is added before the parent's, so the journal can tell age from
    // hierarchy: going by hierarchy would put the parent first.
    record(child, "child");
    record(parent, "parent");
    engine.step();
    take();
    engine.step();
    EXPECT_EQ(take(), (Journal{"child:update", "parent:update", "child:late", "parent:late"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitAndDeactivationDisables) {
    GameObject& parent = make("P");
    parent.setActive(false);
    GameObject& child = make("C", &parent);
    record(child, "c");
    EXPECT_FALSE(child.activeInHierarchy());
    engine.step();
    EXPECT_TRUE(take().empty());  // no awake, no start while inactive

    parent.setActive(true);
    // Checked without a step in between: switching the parent on wakes the child straight away.
    EXPECT_EQ(take(), (Journal{"c:awake", "c:enable"}));
    engine.step();
    EXPECT_EQ(take(), (Journal{"c:start", "c:update", "c:late"}));

    child.setActive(false);
    engine.step();
    // Disable is the sole entry, so the frame after the switch-off brings no update or late call.
    EXPECT_EQ(take(), (Journal{"c:disable"}));
    child.setActive(true);
    engine.step();
    EXPECT_EQ(take(), (Journal{"c:enable", "c:update", "c:late"}));  // start only once
}

TEST_F(LifecycleTest, DisabledComponentSkipsFrameSteps) {
    GameObject& object = make("A");
    Recorder& a = record(object, "a");
    engine.step();
    a.setEnabled(false);
    // Emptied after the switch-off, so the check below sees just what the disabled frame itself
    // writes.
    take();
    engine.step();
    EXPECT_EQ(take(), (Journal{}));
    a.setEnabled(true);
    engine.step();
    // Start is absent, as it already ran in the first frame.
    EXPECT_EQ(take(), (Journal{"a:enable", "a:update", "a:late"}));
}

// Built trees wake only once complete, so awake() can find its own children.
TEST_F(LifecycleTest, AwakeWaitsForTheWholeTemplate) {
    engine.templates().add("Panel", [&](engine::Scene& scene) -> GameObject& {
        GameObject& root = scene.createObject("Panel");
        Recorder& r = record(root, "panel");
        // The hook is set after the recorder was added, which works because awake is held back
        // until the template is complete. On an ordinary active object awake would already have
        // run.
        r.onAwake = [&](Recorder& self) {
            journal.push_back(self.gameObject().findChild("Label") ? "label found" : "label missing");
        };
        record(root.createChild("Label"), "label");
        return root;
    });
    engine.instantiate("Panel");
    // The panel finishes both awake and enable before the label wakes, so a parent can find its
    // child but cannot count on the child being awake yet.
    EXPECT_EQ(take(), (Journal{"panel:awake", "label found", "panel:enable", "label:awake", "label:enable"}));
}

TEST_F(LifecycleTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Recorder& bad = record(make("Bad"), "bad");
    record(make("Good"), "good");
    bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    engine.step();
    take();
    engine.step();
    // The recorder writes its entry before calling the hook, so "bad:update" appears despite the
    // exception. The failing component keeps its late step, and the next component is not
    // affected.
    EXPECT_EQ(take(), (Journal{"bad:update", "good:update", "bad:late", "good:late"}));
    EXPECT_TRUE(engine::Log::contains("update of \"Bad\" failed: boom"));
}
