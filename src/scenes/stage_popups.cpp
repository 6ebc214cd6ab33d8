// The stage's result and in-stage popups as data. Positions are canvas
// units from the card's centre, y up; the card is the popup panel picture at
// 1.5 x its size: the header band's title sits at y 420, the body runs from
// y 330 down to -480, the buttons sit on its lower edge.
//
// Sections: shared pieces (card, captions, buttons) · stage clear · stage
// failed · out of moves · pause · registration.
#include "scenes/stage_popups.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scene_kit.h"
#include "screens/stage_popups/lose_pop_controller.h"
#include "screens/stage_popups/moves0_popup.h"
#include "screens/stage_popups/pause_controller.h"
#include "screens/stage_popups/review_result_controller.h"
#include "popups/scene_transition.h"
#include "screens/stage_popups/win_lose_popup.h"
#include "screens/stage_popups/win_pop_controller.h"
#include "state/data_base.h"
#include "state/texts.h"
#include "state/well_known_names.h"

namespace game_scene {

namespace {

using engine::Color;
using engine::Vec2;
using scene_kit::kCocoa;

constexpr Vec2 kCardSize{900, 1050};
constexpr float kTitleY = 420;
constexpr float kButtonRowY = -390;
constexpr const char* kButtonSound = "SOUND/SE/Button";
constexpr const char* kPopupSound = "SOUND/SE/Popup";

constexpr Color kGo = Color::bytes(0x5C, 0xC1, 0x5C);     // resume, next, accept
constexpr Color kRetry = Color::bytes(0xF5, 0x9E, 0x2B);  // retry
constexpr Color kBack = Color::bytes(0x4F, 0x9D, 0xE0);   // back to the map
constexpr Color kNo = Color::bytes(0xB0, 0xA4, 0x98);     // decline
constexpr Color kScoreRed = Color::bytes(0xE8, 0x55, 0x3E);
constexpr Color kMissionPanel = Color::bytes(0xF6, 0xE7, 0xCC);
// An unmet mission: muted on the dark panel, so the met ones' pale yellow stands out.
constexpr Color kMissionPlain = Color::bytes(0x8A, 0x6E, 0x5A);

// ---- shared pieces ----

// The card: the panel picture (it takes the touches on it), the popup
// animation, the sound of its opening, and a title in the header band.
engine::GameObject& card(engine::Scene& scene, const char* name, const std::string& title) {
    engine::GameObject& root = scene.createObject(name);
    engine::RectTransform::of(root).setSizeDelta(kCardSize);
    root.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
    auto& sound = root.addComponent<engine::AudioSource>(engine::AudioClips::get(kPopupSound));
    sound.setPlayOnAwake(true);
    if (!title.empty()) scene_kit::label(root, "Title", title, {0, kTitleY}, {800, 110}, 64);
    return root;
}

void clickSound(engine::GameObject& root) {
    if (auto* source = root.getComponent<engine::AudioSource>())
        source->playOneShot(engine::AudioClips::get(kButtonSound));
}

struct ButtonLook {
    const char* name;
    std::string caption;
    const char* icon;  // a white glyph on the left, or nullptr
    Color tint;
    Vec2 at;
    Vec2 size;
};

// A tinted button with its glyph and caption; a press sounds on the card.
// The button picture is drawn at its own proportions (260 x 90), so sizes keep them.
engine::Button& captionButton(engine::GameObject& root, const ButtonLook& look) {
    engine::Button& b = scene_kit::button(root, look.name, "UI/button", look.at, look.size);
    b.gameObject().getComponent<engine::Image>()->setColor(look.tint);
    const float w = look.size.x, h = look.size.y;
    const float faceY = h * 0.067f;  // the face sits above the picture's centre
    float left = -w / 2 + h * 0.3f;
    if (look.icon) {
        const float glyph = h * 0.5f;
        const float iconX = -w / 2 + h * 0.6f;
        scene_kit::picture(b.gameObject(), "Icon", look.icon, {iconX, faceY}, {glyph, glyph}).setRaycastTarget(false);
        left = iconX + glyph / 2;
    }
    const float right = w / 2 - h * 0.3f;
    scene_kit::label(b.gameObject(), "Text", look.caption, {(left + right) / 2, faceY}, {right - left, h}, 
                     static_cast<int>(h * 0.36f), Color::white());
    engine::ObjectHandle card = &root;
    b.onClick().add([card] {
        if (auto* c = card.get()) clickSound(*c);
    });
    return b;
}

// A round button with a glyph only.
engine::Button& roundButton(engine::GameObject& root, const char* name, const char* icon, Color tint, Vec2 at,
                            float size) {
    engine::Button& b = scene_kit::button(root, name, "UI/level_node", at, {size, size});
    b.gameObject().getComponent<engine::Image>()->setColor(tint);
    scene_kit::picture(b.gameObject(), "Icon", icon, {0, size * 0.045f}, {size * 0.55f, size * 0.55f})
        .setRaycastTarget(false);
    engine::ObjectHandle card = &root;
    b.onClick().add([card] {
        if (auto* c = card.get()) clickSound(*c);
    });
    return b;
}

// The press calls `method` on the card's popup behaviour.
template <class Behaviour>
void calls(engine::Button& button, engine::GameObject& root, void (Behaviour::*method)()) {
    engine::Handle<Behaviour> target = root.getComponent<Behaviour>();
    button.onClick().add([target, method] {
        if (auto* t = target.get()) (t->*method)();
    });
}

// The press leaves the stage for the level select through the faded transition.
void backToLevelSelect(engine::Button& button) {
    auto& change = button.gameObject().addComponent<Brisel::SceneTransition>();
    change.scene = names::kLevelScene;
    change.duration = 1.0f;
    engine::Handle<Brisel::SceneTransition> handle = &change;
    button.onClick().add([handle] {
        if (auto* c = handle.get()) c->PerformTransition();
    });
}

ButtonLook backLook(Vec2 at, Vec2 size, TextId caption = TextId::Map) {
    return {"BackButton", texts::get(caption), "UI/icon_home", kBack, at, size};
}

// ---- stage clear ----

void winStars(engine::GameObject& root, WinPopController& controller) {
    const std::array<Vec2, 3> at{Vec2{-190, 235}, Vec2{0, 262}, Vec2{190, 235}};
    const std::array<float, 3> size{130, 156, 130};
    std::array<engine::ObjectHandle*, 3> fields{&controller.Star1, &controller.Star2, &controller.Star3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        scene_kit::picture(root, "StarSlot" + n, "UI/star_off", at[i], {size[i], size[i]});
        engine::Image& star = scene_kit::picture(root, "Star" + n, "UI/star_on", at[i], {size[i], size[i]});
        star.gameObject().setActive(false);  // shown by the stars earned
        *fields[i] = &star.gameObject();
    }
}

void winMissions(engine::GameObject& root, WinPopController& controller) {
    scene_kit::picture(root, "MissionPanel", "", {0, 78}, {760, 190}, kMissionPanel);
    std::array<engine::Handle<engine::Text>*, 3> fields{&controller.Mission1Text, &controller.Mission2Text,
                                                        &controller.Mission3Text};
    for (int i = 0; i < 3; ++i) {
        const float y = 136 - 58.0f * i;
        // Each mission with its own star, lit when it is met.
        controller.MissionStars[static_cast<size_t>(i)] =
            &scene_kit::picture(root, "MissionStar" + std::to_string(i + 1), "UI/star_outline", {-230, y}, {50, 50})
                 .gameObject();
        engine::Text& line = scene_kit::label(root, "Mission" + std::to_string(i + 1) + "Text", "", {40, y}, {460, 56},
                                              42, kMissionPlain, engine::TextAnchor::MiddleLeft);
        *fields[i] = &line;
    }
}

// The rows of numbers: a caption on the left, the value on the right.
void winRows(engine::GameObject& root, WinPopController& controller) {
    struct Row {
        const char* name;
        const char* captionName;
        std::string caption;
        engine::Handle<engine::Text>* field;
        Color color;
    };
    const std::array<Row, 5> rows{{
        {"YourScoreText", "YourScoreCaption", texts::get(TextId::Score), &controller.YourScoreText, kScoreRed},
        {"BestScoreText", "BestScoreCaption", texts::get(TextId::BestScore), &controller.BestScoreText, kCocoa},
        {"WordMadeText", "WordMadeCaption", texts::get(TextId::WordsMade), &controller.WordMadeText, kCocoa},
        {"WordNowText", "WordNowCaption", texts::get(TextId::NewWords), &controller.WordNowText, kCocoa},
        {"WordRecordText", "WordRecordCaption", texts::get(TextId::WordsInBook), &controller.WordRecordText, kCocoa},
    }};
    for (int i = 0; i < 5; ++i) {
        const float y = -45 - 52.0f * i;
        scene_kit::label(root, rows[i].captionName, rows[i].caption, {-120, y}, {500, 52}, 40, kCocoa,
                         engine::TextAnchor::MiddleLeft);
        *rows[i].field = &scene_kit::label(root, rows[i].name, "0", {250, y}, {260, 52}, 44, rows[i].color,
                                           engine::TextAnchor::MiddleRight);
    }
}

engine::GameObject& winPopup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kWinPopup, "");
    root.addComponent<WinLosePopup>();
    root.addComponent<engine::AudioSource>();  // the stars' chimes
    auto& controller = root.addComponent<WinPopController>();

    scene_kit::picture(root, "ClearBanner", "UI/clear_banner", {0, 545}, {420, 140}).setRaycastTarget(false);
    controller.LevelText =
        &scene_kit::label(root, "LevelText", texts::format(TextId::StageLevel, {std::to_string(DataBase::playLevel)}), {0, kTitleY},
                          {800, 110}, 64);
    winStars(root, controller);
    winMissions(root, controller);
    winRows(root, controller);
    // between the counts and the buttons; WinPopController shows it only when the clear could not be saved
    engine::Text& saveFailed =
        scene_kit::label(root, "SaveFailedText", "", {0, -300}, {820, 50}, 36, kScoreRed);
    saveFailed.gameObject().setActive(false);
    controller.SaveFailedText = &saveFailed;
    // the same place holds the stage's words (a failed save's note takes it when shown)
    engine::Text& words = scene_kit::label(root, "WordsText", "", {0, -302}, {840, 50}, 30, kMissionPlain);
    words.setWrap(false);
    controller.WordsText = &words;

    const Vec2 size{300, 104};
    backToLevelSelect(roundButton(root, "BackButton", "UI/icon_home", kBack, {-324, kButtonRowY}, 124));
    calls(captionButton(root, {"RetryButton", texts::get(TextId::Retry), "UI/icon_retry", kRetry, {-88, kButtonRowY}, size}),
          root, &WinLosePopup::Reload);
    calls(captionButton(root, {"NextButton", texts::get(TextId::Next), "UI/icon_next", kGo, {236, kButtonRowY}, size}),
          root, &WinLosePopup::Next);
    return root;
}

// ---- stage failed ----

engine::GameObject& losePopup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kLosePopup, texts::get(TextId::SoClose));
    root.addComponent<WinLosePopup>();
    auto& controller = root.addComponent<LosePopController>();
    scene_kit::label(root, "LevelText", texts::format(TextId::StageLevel, {std::to_string(DataBase::playLevel)}), {0, 290}, {800, 80}, 52);
    // Why it ended, what was saved, what was learnt.
    controller.ReasonText = &scene_kit::label(root, "ReasonText", "", {0, 205}, {800, 70}, 50, kScoreRed);
    scene_kit::picture(root, "Cat", "Animals/animal_12", {290, 100}, {150, 150}).setRaycastTarget(false);
    controller.RescuedText = &scene_kit::label(root, "RescuedText", "", {40, 115}, {460, 60}, 38);
    scene_kit::label(root, "WordsCaption", texts::get(TextId::WordsOfStage), {0, 30}, {800, 56}, 38, kMissionPlain);
    engine::Text& words =
        scene_kit::label(root, "WordsText", "", {0, -110}, {780, 200}, 36, kCocoa, engine::TextAnchor::UpperCenter);
    words.setLineSpacing(1.15f);
    controller.WordsText = &words;
    scene_kit::label(root, "Message", texts::get(TextId::TryAgain), {0, -270}, {800, 70}, 42);

    const Vec2 size{360, 125};
    backToLevelSelect(captionButton(root, backLook({-200, kButtonRowY}, size)));
    calls(captionButton(root, {"RetryButton", texts::get(TextId::Retry), "UI/icon_retry", kRetry, {200, kButtonRowY}, size}),
          root, &WinLosePopup::Reload);
    return root;
}

// ---- out of moves ----

engine::GameObject& moves0Popup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kMoves0Popup, texts::get(TextId::AlmostThere));
    engine::Text& offer = scene_kit::label(root, "RecommendText", "", {0, -20}, {820, 200}, 46);
    offer.setLineSpacing(1.3f);
    root.addComponent<Moves0Popup>().RecommendText = &offer;
    // A video's play badge.
    scene_kit::picture(root, "VideoBadge", "UI/level_node", {0, 195}, {160, 160}, kScoreRed).setRaycastTarget(false);
    scene_kit::picture(root, "VideoIcon", "UI/icon_play", {4, 202}, {88, 88}).setRaycastTarget(false);
    root.getComponent<Moves0Popup>()->RewardText =
        &scene_kit::label(root, "RewardText", "", {0, -200}, {860, 110}, 34, kScoreRed);

    const Vec2 size{360, 125};
    calls(captionButton(root, {"YesButton", texts::get(TextId::Yes), "UI/icon_play", kGo, {-200, kButtonRowY}, size}), root,
          &Moves0Popup::AdButton);
    calls(captionButton(root, {"NoButton", texts::get(TextId::No), nullptr, kNo, {200, kButtonRowY}, size}), root,
          &Moves0Popup::Close);
    return root;
}

// ---- pause ----

engine::GameObject& pausePopup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kPausePopup, texts::get(TextId::Pause));
    root.addComponent<PauseController>();
    scene_kit::label(root, "LevelText", texts::format(TextId::StageLevel, {std::to_string(DataBase::playLevel)}), {0, 285}, {800, 80}, 52);

    const Vec2 size{480, 166};
    calls(captionButton(root, {"ResumeButton", texts::get(TextId::Resume), "UI/icon_play", kGo, {0, 95}, size}), root,
          &PauseController::Close);
    calls(captionButton(root, {"RetryButton", texts::get(TextId::RetryStage), "UI/icon_retry", kRetry, {0, -95}, size}),
          root, &PauseController::ReloadButton);
    backToLevelSelect(captionButton(root, backLook({0, -285}, size, TextId::ToMap)));
    return root;
}

// ---- review result ----

engine::GameObject& reviewResultPopup(engine::Scene& scene) {
    engine::GameObject& root = card(scene, kReviewResultPopup, texts::get(TextId::ReviewResultTitle));
    root.addComponent<WinLosePopup>();
    auto& controller = root.addComponent<ReviewResultController>();
    controller.HeadlineText = &scene_kit::label(root, "HeadlineText", "", {0, 285}, {800, 80}, 52);
    engine::Text& lines = scene_kit::label(root, "ResultText", "", {0, 20}, {820, 400}, 42, kCocoa,
                                           engine::TextAnchor::UpperLeft);
    lines.setLineSpacing(1.3f);
    controller.ResultText = &lines;
    backToLevelSelect(captionButton(root, backLook({0, kButtonRowY}, {420, 125})));
    return root;
}

}  // namespace

void registerStagePopupTemplates(engine::Engine& engine) {
    auto& templates = engine.templates();
    templates.add(kWinPopup, winPopup);
    templates.add(kLosePopup, losePopup);
    templates.add(kMoves0Popup, moves0Popup);
    templates.add(kPausePopup, pausePopup);
    templates.add(kReviewResultPopup, reviewResultPopup);
}

}  // namespace game_scene
