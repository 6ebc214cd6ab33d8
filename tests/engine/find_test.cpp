#include "engine_fixture.h"

using engine::GameObject;
using engine_test::EngineTest;

// Canvas
//   MusicButton            (first one: no "Button" child)
//   MusicButton
//     Button
//   Hidden (inactive)
//     Inner
// GameRoot                 tag "Root"
//   Canvas                 (a second object named Canvas, deeper)
class FindTest : public EngineTest {
protected:
    void SetUp() override {
        canvas = &make("Canvas");
        firstMusic = &make("MusicButton", canvas);
        music = &make("MusicButton", canvas);
        button = &make("Button", music);
        hidden = &make("Hidden", canvas);
        inner = &make("Inner", hidden);
        hidden->setActive(false);
        gameRoot = &make("GameRoot");
        gameRoot->setTag("Root");
        deepCanvas = &make("Canvas", gameRoot);
    }
    GameObject *canvas, *firstMusic, *music, *button, *hidden, *inner, *gameRoot, *deepCanvas;
};

TEST_F(FindTest, FindsByNameAndPathInHierarchyOrder) {
    struct Case {
        const char* query;
        bool includeInactive;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Canvas", false, canvas},               // the root comes before the deeper one
        {"MusicButton", false, firstMusic},
        {"MusicButton/Button", false, button},   // the first candidate has no such child
        {"/Canvas/MusicButton/Button", false, button},
        {"GameRoot/Canvas", false, deepCanvas},
        {"Inner", true, inner},
        {"Hidden/Inner", true, inner},
    };
    for (const Case& c : cases) EXPECT_EQ(engine.find(c.query, c.includeInactive), c.expected) << c.query;
}

TEST_F(FindTest, MissesGiveNull) {
    for (const char* query : {"Nothing", "Inner", "Hidden", "Hidden/Inner", "/MusicButton", "/Button", "Canvas/",
                              "MusicButton//Button", ""})
        EXPECT_EQ(engine.find(query), nullptr) << query;
}

TEST_F(FindTest, FindsChildrenAndTags) {
    EXPECT_EQ(canvas->findChild("MusicButton"), firstMusic);
    EXPECT_EQ(canvas->findChild("Hidden/Inner"), inner);  // inactive children too
    EXPECT_EQ(canvas->findChild("Button"), nullptr);      // direct children only
    EXPECT_EQ(engine.findWithTag("Root"), gameRoot);
    button->setTag("Root");
    EXPECT_EQ(engine.findAllWithTag("Root"), (std::vector<GameObject*>{button, gameRoot}));
    EXPECT_EQ(engine.findWithTag("None"), nullptr);
}

TEST_F(FindTest, SurvivorsAreFoundAfterTheActiveScene) {
    GameObject& music2 = make("BackgroundMusic");
    engine.scenes().dontDestroyOnLoad(music2);
    make("BackgroundMusic");  // a later one of the active scene still comes first
    EXPECT_NE(engine.find("BackgroundMusic"), &music2);
    engine.scenes().registerScene("Empty", [](engine::Scene&) {});
    engine.scenes().loadScene("Empty");
    engine.step();
    EXPECT_EQ(engine.find("BackgroundMusic"), &music2);
}
