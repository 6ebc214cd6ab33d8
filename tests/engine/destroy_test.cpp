/*
 * Checks what happens between asking for a destruction and its end. Requests are queued and
 * carried out at the end of the frame, so the tests ask, step once and compare the shared journal.
 * Handles follow their target without keeping it alive and turn empty after the flush. Calling
 * take() after the setup steps drops the entries that do not matter to the check.
 */
#include "engine_fixture.h"

#include <vector>

using engine::GameObject;
using engine::Handle;
using engine::ObjectHandle;
using engine_test::EngineTest;
using engine_test::Journal;
using engine_test::Recorder;

class DestroyTest : public EngineTest {};

TEST_F(DestroyTest, DestructionWaitsForTheEndOfTheFrameChildrenFirst) {
    GameObject& parent = make("Parent");
    GameObject& child = make("Child", &parent);
    record(parent, "parent");
    Recorder& c = record(child, "child");
    engine.step();
    take();

    ObjectHandle parentHandle = &parent;
    Handle<Recorder> childComponent = &c;
    engine.destroy(parent);
    EXPECT_TRUE(parentHandle);                     // still there until the flush
    EXPECT_EQ(engine.find("Child"), &child);
    engine.step();
    // Neither object has an update or late entry: once queued they sit out the frame's steps,
    // although they can still be found until the flush.
    EXPECT_EQ(take(), (Journal{"child:disable", "child:destroy", "parent:disable", "parent:destroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(parentHandle.get(), nullptr);
    EXPECT_FALSE(childComponent);
    EXPECT_EQ(engine.find("Child"), nullptr);
    EXPECT_THROW(parentHandle->name(), std::logic_error);
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = make("A");
    Recorder& first = record(object, "first");
    record(object, "second");
    engine.step();
    take();
    Handle<Recorder> firstHandle = &first;
    engine.destroy(first);
    engine.step();
    // The queued component skips its update while its neighbour runs normally, and its teardown
    // comes after the late step.
    EXPECT_EQ(take(), (Journal{"second:update", "second:late", "first:disable", "first:destroy"}));
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(object.getComponents<Recorder>().size(), 1u);
    engine.step();
    EXPECT_EQ(take(), (Journal{"second:update", "second:late"}));
}

TEST_F(DestroyTest, DestroysQueuedByOnDestroyGoInTheSameFlush) {
    GameObject& a = make("A");
    GameObject& b = make("B");
    struct Chain : engine::Component {
        ObjectHandle next;
        void onDestroy() override {
            // The handle is tested first because using an empty one throws, and the next object
            // may already be gone.
            if (next) next->destroy();
        }
    };
    a.addComponent<Chain>().next = &b;
    ObjectHandle bHandle = &b;
    a.destroy();
    engine.step();
    // A single step was enough for both, so the request made inside the flush did not wait for
    // another frame.
    EXPECT_FALSE(bHandle);
}

TEST_F(DestroyTest, NeverAwokenComponentsGetNoDestroyCall) {
    GameObject& hidden = make("Hidden");
    // Switched off before the recorder is added, so awake never runs and there is nothing for
    // onDestroy to match.
    hidden.setActive(false);
    record(hidden, "h");
    hidden.destroy();
    engine.step();
    EXPECT_EQ(take(), (Journal{}));
}

// The list of components waiting for their first frame keeps its order while
// some leave it early and others wait on across frames (an inactive object).
TEST_F(DestroyTest, ComponentsDestroyedBeforeTheirFirstFrameNeverStartAndTheOthersStartOnce) {
    GameObject& parent = make("Parent");
    GameObject& waiting = make("Waiting");
    waiting.setActive(false);
    record(waiting, "w");
    std::vector<GameObject*> rows;
    for (const char* name : {"a", "b", "c", "d", "e"}) rows.push_back(&make(name, &parent)), record(*rows.back(), name);
    // Drops the awake and enable entries the active rows wrote on creation; the waiting object has
    // written none.
    take();
    rows[1]->destroy();
    rows[3]->destroy();
    engine.step();
    // Rows b and d were awake, so they get disable and destroy, but neither start nor update. The
    // other three keep their order around the gaps.
    EXPECT_EQ(take(), (Journal{"a:start", "c:start", "e:start", "a:update", "c:update", "e:update", "a:late", "c:late",
                               "e:late", "b:disable", "b:destroy", "d:disable", "d:destroy"}));

    // Joins and leaves the list of unstarted components while "w" is still waiting in it, to show
    // that "w" keeps its place.
    GameObject& late = make("Late");
    record(late, "late");
    late.destroy();
    engine.step();
    take();
    waiting.setActive(true);
    engine.step();
    // The recorder of "w" was added before the rows, so it updates ahead of them although it
    // starts much later.
    EXPECT_EQ(take(), (Journal{"w:awake", "w:enable", "w:start", "w:update", "a:update", "c:update", "e:update",
                               "w:late", "a:late", "c:late", "e:late"}));

    // a parent of many children: they go first to last, as they were made
    parent.destroy();
    engine.step();
    const Journal gone = take();
    const Journal expected = {"a:disable", "a:destroy", "c:disable", "c:destroy", "e:disable", "e:destroy"};
    // Looks at the last six entries, three rows with two each, because "w" is still active and
    // writes its own steps earlier in the frame.
    EXPECT_EQ(Journal(gone.end() - 6, gone.end()), expected);
}

TEST_F(DestroyTest, HandlesCompareByTarget) {
    GameObject& a = make("A");
    ObjectHandle one = &a, two = &a, none;
    EXPECT_EQ(one, two);
    EXPECT_FALSE(one == none);
    a.destroy();
    engine.step();
    EXPECT_EQ(one, none);  // both empty now
}
