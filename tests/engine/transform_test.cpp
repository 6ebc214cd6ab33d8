/*
 * Checks positions, scales and rotations through a tree of objects, and what happens to them, to
 * activity and to sibling order when objects move within it. Local values are relative to the
 * parent, and world values are worked out from the chain of parents.
 */
#include "engine_fixture.h"

using engine::GameObject;
using engine::Vec3;
using engine_test::EngineTest;

class TransformTest : public EngineTest {};

// The tolerance takes up the float rounding that rotations bring in.
static void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, WorldValuesComeThroughTheParents) {
    GameObject& board = make("Board");
    board.transform().setLocalPosition({100, 50, 0});
    board.transform().setLocalScale({2, 2, 1});
    board.transform().setLocalRotation(90);
    GameObject& block = make("Block", &board);
    block.transform().setLocalPosition({10, 0, 1});
    block.transform().setLocalScale({0.5f, 0.5f, 1});

    // Local (10, 0) is scaled by 2 to (20, 0), turned 90 degrees counterclockwise to (0, 20) and
    // moved by (100, 50) to (100, 70).
    expectNear(block.transform().position(), {100, 70, 1});  // scaled, turned a quarter, moved
    expectNear(block.transform().lossyScale(), {1, 1, 1});
    EXPECT_FLOAT_EQ(block.transform().rotation(), 90);

    // The same steps backwards: (80, 50) less (100, 50) is (-20, 0), turned back it is (0, 20),
    // and halved it is (0, 10).
    block.transform().setPosition({80, 50, 1});
    expectNear(block.transform().localPosition(), {0, 10, 1});
    expectNear(board.transform().inverseTransformPoint(board.transform().transformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, ReparentingKeepsLocalOrWorldValues) {
    GameObject& a = make("A");
    a.transform().setLocalPosition({100, 0, 0});
    GameObject& b = make("B");
    b.transform().setLocalPosition({5, 5, 0});
    GameObject& c = make("C");
    c.transform().setLocalPosition({5, 5, 0});

    // By default the local values stay and the object moves in the world, here to 100 + 5 = 105.
    b.setParent(&a);
    expectNear(b.transform().localPosition(), {5, 5, 0});
    expectNear(b.transform().position(), {105, 5, 0});
    // With true the world place stays instead, so the local x has to become 5 - 100 = -95.
    c.setParent(&a, true);
    expectNear(c.transform().position(), {5, 5, 0});

    b.setParent(&b);  // refused: it would own itself
    EXPECT_EQ(b.parent(), &a);
    a.setParent(&b);  // refused: b is inside a
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(engine::Log::contains("cannot be put under"));
}

TEST_F(TransformTest, ReparentingFollowsTheNewParentsActivity) {
    GameObject& shown = make("Shown");
    GameObject& hidden = make("Hidden");
    hidden.setActive(false);
    GameObject& item = make("Item", &shown);
    item.setParent(&hidden);
    EXPECT_FALSE(item.activeInHierarchy());
    // Without a parent the item becomes a root, the third one here. Its own active flag was never
    // cleared, so it is active again.
    item.setParent(nullptr);
    EXPECT_TRUE(item.activeInHierarchy());
    EXPECT_EQ(engine.scenes().activeScene().rootCount(), 3u);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject& canvas = make("Canvas");
    for (const char* name : {"A", "B", "C", "D"}) make(name, &canvas);
    auto order = [&] {
        std::string s;
        for (std::size_t i = 0; i < canvas.childCount(); ++i) s += canvas.child(i).name();
        return s;
    };
    // The index counts in the list without the moved child: D leaves A, B, C and goes in at 1.
    canvas.findChild("D")->setSiblingIndex(1);
    EXPECT_EQ(order(), "ADBC");
    canvas.findChild("A")->setAsLastSibling();
    EXPECT_EQ(order(), "DBCA");
    canvas.findChild("C")->setAsFirstSibling();
    EXPECT_EQ(order(), "CDBA");
    // An index past the end means the last place.
    canvas.findChild("D")->setSiblingIndex(99);
    EXPECT_EQ(order(), "CBAD");
    EXPECT_EQ(canvas.findChild("A")->siblingIndex(), 2u);
}
