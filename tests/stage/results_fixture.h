#pragma once
// The stage's result and in-stage popups on the real game scene: the stage
// fixture with the local ad network made deterministic (no load latency,
// every event delivered before the call that caused it returns), English
// texts, and a level select to leave to.
#include "ads/ads_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "stage_fixture.h"

namespace stage_test {

class ResultsFixture : public StageFixture {
public:
    ResultsFixture() {
        ads_test::resetAdState();
        DataBase::LangJapanese = false;
        engine.scenes().registerScene("LevelScenePortrait", [](engine::Scene& s) { s.createObject("LevelRoot"); });
    }
    ~ResultsFixture() override {
        network.resetForTests();
        network.setLoadLatency(LocalAdNetwork::kDefaultLatency);
        network.setWaitForDelivery(false);
        GameSettings::reload();
        GameSettings::setAdsEnabled(true);
        DataBase::AdRate = 0.5f;
    }

    // A tap on the button's centre through the interface, as a finger: the
    // button (or its caption) must be what lies on top there.
    void click(const std::string& name) {
        engine::GameObject* button = engine.find(name);
        ASSERT_NE(button, nullptr) << name << " is not shown";
        const engine::Canvas* canvas = engine::Canvas::rootCanvasOf(*button);
        auto* rect = button->getComponent<engine::RectTransform>();
        ASSERT_TRUE(canvas && rect) << name;
        const auto corners = rect->worldCorners();
        const engine::Vec2 pixel = canvas->canvasToScreen((corners[0] + corners[2]) * 0.5f);
        engine::GameObject* top = engine::UiEvents::of(engine).raycast(pixel);
        ASSERT_TRUE(top && (top == button || top->isChildOf(*button)))
            << name << " is covered by " << (top ? top->name() : "nothing");
        engine.input().injectPress(pixel.x, pixel.y);
        step();
        engine.input().injectRelease(pixel.x, pixel.y);
        step();
    }

    // Past the start window of a level without the how-to-play popup.
    void begin(int level) {
        load(level);
        releaseTouch();
    }
    // Level 3: CAT spends the only move and rescues one of its two cats; the offer opens.
    void spendTheLastMove() {
        begin(3);
        tapCells({{0, 3}, {1, 3}, {2, 3}});
        pressWord();
        closeTranslation();
        ASSERT_TRUE(stepUntil([&] { return find("Moves0Popup(Clone)") != nullptr; }));
        opened();
    }
    // Past a popup's opening animation.
    void opened() { engine.stepSeconds(0.4); }
    bool open(const std::string& popup) { return find(popup + "(Clone)") != nullptr; }
    bool interstitialShowing() {
        auto shown = network.showing();
        return shown && shown->format == AdFormat::Interstitial;
    }

    LocalAdNetwork& network = LocalAdNetwork::instance();
};

}  // namespace stage_test
