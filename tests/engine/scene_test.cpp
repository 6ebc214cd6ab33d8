/*
 * Checks when scenes are built, replaced and torn down. The fixture registers three scenes whose
 * builders count their runs in built and place one recording root object, and the recorders write
 * their life-cycle calls to a journal that take() hands over and empties. A loadScene call only
 * leaves a request, so the tests step the engine once before they look at the result.
 */
#include "engine_fixture.h"

using engine::GameObject;
using engine::ObjectHandle;
using engine::Scene;
using engine_test::EngineTest;
using engine_test::Journal;
using engine_test::Recorder;

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        // The order of registration gives the build indices: Home is 0, Level is 1 and Game is 2.
        for (const char* name : {"Home", "Level", "Game"})
            engine.scenes().registerScene(name, [this, name](Scene& scene) {
                ++built[name];
                record(scene.createObject(std::string(name) + "Root"), name);
            });
    }
    std::map<std::string, int> built;
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    engine.scenes().loadScene("Home");
    engine.step();
    EXPECT_EQ(engine.scenes().activeScene().name(), "Home");
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 0);
    EXPECT_EQ(take(), (Journal{"Home:awake", "Home:enable"}));

    Recorder& home = *engine.find("HomeRoot")->getComponent<Recorder>();
    // Index 2 is Game. The request is made in the middle of a frame, yet Home still gets its late
    // call before it is disabled and destroyed, and only then does Game wake.
    home.onUpdate = [&](Recorder&) { engine.scenes().loadScene(2); };
    engine.step();
    EXPECT_EQ(take(), (Journal{"Home:start", "Home:update", "Home:late", "Home:disable", "Home:destroy",
                               "Game:awake", "Game:enable"}));
    EXPECT_EQ(engine.scenes().activeScene().name(), "Game");
    EXPECT_EQ(engine.find("HomeRoot"), nullptr);
}

TEST_F(SceneTest, ReloadBuildsAFreshScene) {
    engine.scenes().loadScene("Game");
    engine.step();
    // The handle turns false once its object is gone, where a plain pointer would be left
    // dangling.
    ObjectHandle first = engine.find("GameRoot");
    engine.scenes().loadScene(engine.scenes().activeScene().buildIndex());
    engine.step();
    EXPECT_FALSE(first);
    EXPECT_NE(engine.find("GameRoot"), nullptr);
    EXPECT_EQ(built["Game"], 2);
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndTheSceneStays) {
    engine.scenes().loadScene("Home");
    engine.step();
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    // With three scenes the indices end at 2, so 3 is the first one out of range.
    EXPECT_FALSE(engine.scenes().loadScene(3));
    EXPECT_FALSE(engine.scenes().loadScene(-1));
    engine.step();
    EXPECT_EQ(engine.scenes().activeScene().name(), "Home");
    EXPECT_TRUE(engine::Log::contains("scene \"Nowhere\" is not registered"));
    EXPECT_TRUE(engine::Log::contains("no scene has build index 3"));
}

TEST_F(SceneTest, SurvivorsKeepTheirTreeAcrossLoads) {
    engine.scenes().loadScene("Home");
    engine.step();
    GameObject& player = make("BackgroundMusic");
    GameObject& child = make("Source", &player);
    record(child, "music");
    engine.scenes().dontDestroyOnLoad(child);  // takes the whole tree from its root
    engine.step();
    // Drops the calls of the set-up frames, so the journal checked below holds the frame of the
    // load alone.
    take();
    engine.scenes().loadScene("Level");
    engine.step();
    EXPECT_EQ(engine.find("BackgroundMusic/Source"), &child);
    EXPECT_EQ(&player.scene(), &engine.scenes().survivors());
    // The survivor updates after the scene's own objects, and it gets no disable or destroy call
    // when Home goes.
    EXPECT_EQ(take(), (Journal{"Home:update", "music:update", "Home:late", "music:late", "Home:disable",
                               "Home:destroy", "Level:awake", "Level:enable"}));
}

// A survivor's duplicate that removes itself in awake() never runs a frame step.
TEST_F(SceneTest, DestroyQueuedWhileBuildingGoesBeforeTheFirstFrame) {
    engine.scenes().registerScene("Dup", [this](Scene& scene) {
        Recorder& r = record(scene.createObject("Dup"), "dup");
        // The destroy is queued, so enable still follows awake. Disable and destroy then come
        // within the same step, and the second step adds no start or update.
        r.onAwake = [](Recorder& self) { self.gameObject().destroy(); };
    });
    engine.scenes().loadScene("Dup");
    engine.step();
    EXPECT_EQ(engine.find("Dup"), nullptr);
    engine.step();
    EXPECT_EQ(take(), (Journal{"dup:awake", "dup:enable", "dup:disable", "dup:destroy"}));
}

TEST_F(SceneTest, LastRequestOfAFrameWins) {
    engine.scenes().loadScene("Home");
    engine.scenes().loadScene("Level");
    engine.step();
    EXPECT_EQ(engine.scenes().activeScene().name(), "Level");
    // The builder of the replaced request never ran. Reading the missing key gives a count of 0.
    EXPECT_EQ(built["Home"], 0);
}
