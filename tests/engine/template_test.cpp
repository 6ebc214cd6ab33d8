/*
 * Checks templates, named builder functions that instantiate runs to get a new object tree. The
 * fixture registers "Block", a scaled root with a Counter and a "Text" child, and the tests
 * change, hold or replace what comes of it. Nothing is copied from an earlier instance, since the
 * builder runs again for each one.
 */
#include "engine_fixture.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using engine_test::EngineTest;

// Holds state that would show up in the second copy if the two shared a component.
struct Counter : engine::Component {
    int value = 0;
};

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        engine.templates().add("Block", [](Scene& scene) -> GameObject& {
            GameObject& root = scene.createObject("Block");
            root.transform().setLocalScale({0.5f, 0.5f, 1});
            root.addComponent<Counter>();
            scene.engine().createObject("Text", &root);
            return root;
        });
    }
};

TEST_F(TemplateTest, EveryCopyIsAFreshTree) {
    GameObject& board = make("Board");
    GameObject* a = engine.instantiate("Block", &board, {10, 20, 0});
    GameObject* b = engine.instantiate("Block", &board);
    ASSERT_TRUE(a && b);
    a->getComponent<Counter>()->value = 5;
    a->findChild("Text")->setName("Changed");
    EXPECT_EQ(b->getComponent<Counter>()->value, 0);
    EXPECT_NE(b->findChild("Text"), nullptr);
    EXPECT_EQ(a->name(), "Block(Clone)");
    EXPECT_EQ(a->parent(), &board);
    EXPECT_EQ(a->transform().localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(b->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));  // the template's own values stay
    EXPECT_EQ(board.childCount(), 2u);
    // The board is the only root, so neither copy stays at the top of the scene it was built in.
    EXPECT_EQ(engine.scenes().activeScene().rootCount(), 1u);
}

TEST_F(TemplateTest, UnknownOrEmptyTemplatesGiveNothing) {
    EXPECT_EQ(engine.instantiate("Missing"), nullptr);
    EXPECT_TRUE(engine::Log::contains("no template is named \"Missing\""));
    EXPECT_EQ(engine.instantiate(engine::Template{}), nullptr);
    EXPECT_EQ(engine.scenes().activeScene().rootCount(), 0u);
}

TEST_F(TemplateTest, ATemplateCanBeHeldAndReplaced) {
    // A copy by value, so replacing the entry under the same name leaves it as it was.
    const engine::Template held = *engine.templates().find("Block");
    engine.templates().add("Block", [](Scene& scene) -> GameObject& { return scene.createObject("Other"); });
    EXPECT_EQ(engine.instantiate(held)->name(), "Block(Clone)");
    // The clone is named after the root object its builder made and not after the template's key.
    EXPECT_EQ(engine.instantiate("Block")->name(), "Other(Clone)");
}
