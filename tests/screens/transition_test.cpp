// The faded change of scene: the overlay's alpha frame by frame as it is
// drawn, the load in the middle, the canvas that outlives it, and the guard
// against a second change while one runs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "popups/scene_transition.h"
#include "popups/transition.h"
#include "state/data_base.h"

using Brisel::SceneTransition;
using Brisel::Transition;

namespace {

constexpr const char* kLevelScene = "LevelScenePortrait";
constexpr const char* kHomeScene = "HomeScenePortrait";

// What one frame drew: the scene and the overlay's alpha (-1 with no overlay).
struct Drawn {
    std::string scene;
    float alpha;
};

class TransitionTest : public ::testing::Test {
protected:
    // 1/64 s: a fade's sums are exact, so frame counts are too.
    static constexpr double kStep = 1.0 / 64;

    TransitionTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::SystemScreen::setSize({1080, 1920});
        DataBase::bGamePause = false;
        // The level select has a "Back" button that fades home in 1 s.
        engine.scenes().registerScene(kLevelScene, [this](engine::Scene& scene) {
            ++builds[kLevelScene];
            engine::GameObject& canvas = scene.createObject("Canvas");
            canvas.addComponent<engine::Canvas>();
            engine::GameObject& back = canvas.createChild("Back");
            engine::RectTransform::of(back).setSizeDelta({300, 120});
            back.addComponent<engine::Image>();
            auto& change = back.addComponent<SceneTransition>();
            change.scene = kHomeScene;
            back.addComponent<engine::Button>().onClick().add([&change] { change.PerformTransition(); });
        });
        engine.scenes().registerScene(kHomeScene, [this](engine::Scene& scene) {
            ++builds[kHomeScene];
            scene.createObject("HomeRoot");
        });
        engine.scenes().loadScene(kLevelScene);
        engine.step();
        engine.addDrawCallback([this] { drawn.push_back({engine.scenes().activeScene().name(), overlayAlpha()}); });
    }
    ~TransitionTest() override {
        engine::SystemScreen::reset();
        DataBase::bGamePause = false;
    }

    float overlayAlpha() const {
        engine::GameObject* canvas = engine.find("TransitionCanvas", true);
        if (!canvas || canvas->childCount() == 0) return -1;
        auto* image = canvas->child(0).getComponent<engine::Image>();
        return image ? image->drawnColor().a : -1;
    }
    void tapBack() {
        engine.input().injectTap(540, 960);  // the centre of the screen
        engine.step();
    }
    // The frames drawn in `scene` under an overlay, in order.
    std::vector<float> overlayFrames(const std::string& scene) const {
        std::vector<float> alphas;
        for (const Drawn& d : drawn)
            if (d.scene == scene && d.alpha >= 0) alphas.push_back(d.alpha);
        return alphas;
    }

    engine::Engine engine{engine::EngineSettings{kStep, 3}};
    std::map<std::string, int> builds;
    std::vector<Drawn> drawn;
};

// Rises (or falls) in even steps of at most `step`, from near `from` to exactly `to`.
void expectSteadyFade(const std::vector<float>& alphas, float from, float to, float step, const char* what) {
    ASSERT_FALSE(alphas.empty()) << what;
    EXPECT_NEAR(alphas.front(), from, 2 * step + 1e-6) << what;
    EXPECT_FLOAT_EQ(alphas.back(), to) << what;
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        const float change = (to - from) > 0 ? alphas[i] - alphas[i - 1] : alphas[i - 1] - alphas[i];
        EXPECT_GE(change, 0) << what << ", frame " << i;
        EXPECT_LE(change, step + 1e-6) << what << ", frame " << i;
    }
}

TEST_F(TransitionTest, OverlayFadesInOverHalfTheDurationLoadsThenFadesOutAndGoes) {
    Transition::LoadLevel(engine, kHomeScene, 1.0f, engine::Color::black());
    ASSERT_TRUE(Transition::running());
    engine::ObjectHandle canvas = Transition::m_canvas;
    engine.stepFrames(80);

    const float step = static_cast<float>(kStep / 0.5);  // one frame of a half-second fade
    const std::vector<float> in = overlayFrames(kLevelScene);
    expectSteadyFade(in, 0, 1, step, "fade in");
    EXPECT_NEAR(static_cast<double>(in.size()), 0.5 / kStep, 1) << "the fade in takes half the duration";

    std::vector<float> out = overlayFrames(kHomeScene);
    expectSteadyFade(out, 1, 0, step, "fade out");
    EXPECT_NEAR(static_cast<double>(out.size()), 0.5 / kStep, 1) << "the fade out takes the other half";

    EXPECT_EQ(builds[kHomeScene], 1);
    EXPECT_FALSE(canvas) << "the canvas goes at the end, with its overlay";
    EXPECT_EQ(engine.find("Transition", true), nullptr);
    EXPECT_FALSE(Transition::running());
    EXPECT_EQ(overlayAlpha(), -1);
}

TEST_F(TransitionTest, TheCanvasAndItsTransitionOutliveTheLoad) {
    Transition::LoadLevel(engine, kHomeScene, 1.0f, engine::Color::black());
    engine::ObjectHandle canvas = Transition::m_canvas;
    while (engine.scenes().activeScene().name() != kHomeScene && engine.time().frameCount() < 100) engine.step();
    ASSERT_EQ(engine.scenes().activeScene().name(), kHomeScene);

    ASSERT_TRUE(canvas);
    EXPECT_EQ(&canvas->scene(), &engine.scenes().survivors());
    EXPECT_NE(canvas->findChild("Transition"), nullptr);
    EXPECT_EQ(engine.find("Back", true), nullptr) << "the old scene is gone";
    EXPECT_TRUE(Transition::running());
    engine.stepFrames(3);
    EXPECT_LT(overlayAlpha(), 1) << "the fade out goes on in the new scene";
    EXPECT_GT(overlayAlpha(), 0);
}

TEST_F(TransitionTest, NoDurationDrawsOneFrameUnderTheFullOverlay) {
    Transition::LoadLevel(engine, kHomeScene, 0, engine::Color::black());
    engine.stepFrames(4);

    const std::vector<float> old = overlayFrames(kLevelScene);
    EXPECT_EQ(old, std::vector<float>{1});
    for (float alpha : overlayFrames(kHomeScene)) EXPECT_EQ(alpha, 0);
    EXPECT_EQ(builds[kHomeScene], 1);
    EXPECT_FALSE(Transition::running());
    EXPECT_EQ(engine.find("TransitionCanvas", true), nullptr);
}

TEST_F(TransitionTest, ADoubleTapStartsOneTransitionAndTheNextChangeRunsAgain) {
    DataBase::bGamePause = true;
    tapBack();
    EXPECT_FALSE(DataBase::bGamePause) << "a scene change lets a paused stage run again";
    ASSERT_TRUE(Transition::running());
    engine::ObjectHandle canvas = Transition::m_canvas;
    tapBack();  // taken by the fade's overlay
    Transition::LoadLevel(engine, kLevelScene, 0.5f, engine::Color::white());  // a change asked for in code

    EXPECT_TRUE(engine::Log::contains("already running")) << "the second change is logged";
    EXPECT_EQ(Transition::m_canvas, canvas.get()) << "no second canvas";
    int transitions = 0;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) transitions += canvas->child(i).name() == "Transition";
    EXPECT_EQ(transitions, 1);

    engine.stepFrames(80);
    EXPECT_EQ(builds[kHomeScene], 1);
    EXPECT_FALSE(Transition::running());

    // The guard lifts with the canvas: the next change goes ahead.
    Transition::LoadLevel(engine, kLevelScene, 0.5f, engine::Color::white());
    engine.stepFrames(40);
    EXPECT_EQ(builds[kLevelScene], 2);
    EXPECT_FALSE(Transition::running());
}

TEST_F(TransitionTest, ZeroTimeScaleHoldsTheFade) {
    Transition::LoadLevel(engine, kHomeScene, 1.0f, engine::Color::black());
    engine.stepFrames(10);
    const float before = overlayAlpha();
    ASSERT_GT(before, 0);

    engine.time().setTimeScale(0);  // an advertisement is on screen
    engine.step();                  // the new scale shows from the next frame
    const float held = overlayAlpha();
    engine.stepFrames(200);
    EXPECT_EQ(overlayAlpha(), held);
    EXPECT_EQ(builds[kHomeScene], 0);

    engine.time().setTimeScale(1);
    engine.stepFrames(80);
    EXPECT_EQ(builds[kHomeScene], 1);
    EXPECT_FALSE(Transition::running());
}

}  // namespace
