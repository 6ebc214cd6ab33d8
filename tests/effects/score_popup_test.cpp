// Making floating texts: where they stand on "ScoreCanvas" and that
// several live side by side.
#include "effects/score_liner.h"
#include "effects/score_popup.h"
#include "effects_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

class ScorePopupTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        e.templates().add("ScoreText", [](engine::Scene& s) -> engine::GameObject& {
            auto& root = s.createObject("ScoreText");
            engine::RectTransform::of(root).setSizeDelta({600, 100});
            root.addComponent<engine::Text>();
            root.addComponent<ScoreLiner>();
            return root;
        });
        engine::Engine::Build build(e);
        canvas = &e.createObject("ScoreCanvas");
        canvas->addComponent<engine::Canvas>();
        auto& root = e.createObject("GameRoot");
        popup = &root.addComponent<ScorePopup>();
        popup->ScoreTemplate = *e.templates().find("ScoreText");
        popup->GameClearTemplate = popup->ScoreTemplate;
    }
    std::vector<engine::GameObject*> texts() const {
        std::vector<engine::GameObject*> out;
        for (std::size_t i = 0; i < canvas->childCount(); ++i) out.push_back(&canvas->child(i));
        return out;
    }
    // The text's centre above the canvas's bottom edge, in canvas units.
    float heightAboveBottom(engine::GameObject& text) const {
        const auto corners = engine::RectTransform::of(text).worldCorners();
        const float bottom = -canvas->getComponent<engine::Canvas>()->size().y / 2;
        return (corners[0].y + corners[2].y) / 2 - bottom;
    }

    engine::GameObject* canvas = nullptr;
    ScorePopup* popup = nullptr;
};

TEST_F(ScorePopupTest, TextsStartAtTheBottomCentrePlusTheirHeight) {
    DataBase::LangJapanese = false;
    popup->MovesOutput(2);
    popup->GameClearOutput();
    auto made = texts();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(heightAboveBottom(*made[0]), 1400, 0.01f);
    EXPECT_NEAR(heightAboveBottom(*made[1]), 1700, 0.01f);
    EXPECT_EQ(engine::RectTransform::of(*made[0]).anchorMin(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(engine::RectTransform::of(*made[0]).anchorMax(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(made[0]->getComponent<engine::Text>()->text(), "Moves 2 +200");
}

TEST_F(ScorePopupTest, WordAndRescueTextsOfOneFrameOverlapAndEachClearsItsOwnFlag) {
    DataBase::bScoreOutputNow = DataBase::bRescueOutputNow = true;
    popup->ScoreOutput(5);
    popup->RescueOutput(2);
    auto made = texts();
    ASSERT_EQ(made.size(), 2u);
    e.stepSeconds(1);
    EXPECT_NEAR(heightAboveBottom(*made[0]), heightAboveBottom(*made[1]), 0.01f);
    EXPECT_NEAR(heightAboveBottom(*made[0]), 1600, 10);  // half-way up its 400-unit rise
    e.stepSeconds(1.1);
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(DataBase::bScoreOutputNow);
    EXPECT_FALSE(DataBase::bRescueOutputNow);
}

}  // namespace
