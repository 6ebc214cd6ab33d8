// The stage scene "GameScenePortrait": world scenery and board, the interface
// canvas with the status bar and the controls, the floating-text canvas and
// the stage object. Canvas positions are in canvas units (1.5 x world units:
// the 1080 x 1920 canvas over the 720 x 1280 world), centre origin, y up.
#include "scenes/game_scene.h"

#include "ads/ad_interstitial.h"
#include "ads/ad_reward.h"
#include "stage/keyboard_play.h"

#include "effects/block_feel.h"
#include "effects/eigo_button_controller.h"
#include "effects/nudge.h"
#include "effects/score_popup.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/home_scene.h"
#include "scenes/scene_kit.h"
#include "scenes/stage_popup_hooks.h"
#include "scenes/stage_popups.h"
#include "popups/popup_opener.h"
#include "popups/popup_opener2.h"
#include "screens/stage_popups/review_prompt.h"
#include "popups/scene_transition.h"
#include "stage/board_model.h"
#include "stage/can_word_controller.h"
#include "stage/liner.h"
#include "stage/puzzle_main.h"
#include "stage/stage_view.h"
#include "state/texts.h"
#include "state/well_known_names.h"

namespace game_scene {

namespace {

using engine::Vec2;
using scene_kit::kCocoa;

const engine::Template& named(engine::Engine& engine, const char* name) {
    if (!engine.templates().contains(name)) registerGameTemplates(engine);
    return *engine.templates().find(name);
}

// ---- world ----

void buildWorld(engine::Scene& scene) {
    scene_kit::mainCamera(scene);

    // Pictures by level come from the stage start; these are the first set's.
    engine::GameObject& back = scene.createObject("BackPicture");
    back.transform().setLocalPosition({0, 160, 100});
    // The sky first, then the grass fringe, then the board: the fringe never covers the bottom row.
    scene_kit::sprite(back, "StageIMG/green_stage").setSortingOrder(-2);
    back.addComponent<Liner>();

    engine::GameObject& ground = scene.createObject("ImgGround");
    ground.transform().setLocalPosition({0, -520, -2});
    scene_kit::sprite(ground, "StageIMG/green_jimen");

    engine::GameObject& glass = scene.createObject("GlassLine");
    glass.transform().setLocalPosition({0, -240, -1});
    scene_kit::sprite(glass, "StageIMG/green_glass").setSortingOrder(-1);
    glass.addComponent<Liner>();

    scene.createObject("PuzzleBoard");
}

// ---- status bar (the picture's slots, scaled to the canvas) ----

void buildStatusBar(engine::GameObject& canvas) {
    scene_kit::picture(canvas, "StatusBar", "UI/status_bar", {0, 774}, {1080, 348});

    scene_kit::label(canvas, "Text Moves Amount", "0", {-393, 822}, {170, 100}, 84);
    scene_kit::label(canvas, "MovesCaption", texts::get(TextId::MovesCaption), {-393, 752}, {180, 48}, 31);
    scene_kit::label(canvas, "LetterCaption", texts::get(TextId::LetterCaption), {-438, 666}, {116, 56}, 34);
    scene_kit::label(canvas, "Letter Amount", "0", {-340, 666}, {96, 56}, 40);

    // The score slot runs from x -264 to 162: the score right-aligned in its left part, the target after it.
    scene_kit::label(canvas, "Score Amount", "0", {-128, 852}, {246, 96}, 60, kCocoa, engine::TextAnchor::MiddleRight)
        .gameObject()
        .addComponent<BlockFeel>();  // pops as the moves bonus lands
    scene_kit::label(canvas, "Score Star", "/0", {84, 846}, {150, 80}, 40, kCocoa, engine::TextAnchor::MiddleLeft);

    // An unearned star is an empty outline; the lit star fades and pops in over it.
    const float starX[] = {252, 345, 438};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        scene_kit::picture(canvas, "StarSlot " + n, "UI/star_outline", {starX[i], 852}, {78, 78});
        engine::Image& star = scene_kit::picture(canvas, "Star " + n, "UI/star_on", {starX[i], 852}, {84, 84});
        star.gameObject().addComponent<engine::Animator>(engine::AnimatorPresets::star(engine::Color{1, 1, 1, 0}));
    }

    // One well per animal kind; the stage shows only its own kinds, centred in the row.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& well =
            scene_kit::picture(canvas, "AnimalWell" + n, "UI/animal_well", stage_view::animalWellAt(i, 3), {240, 135});
        engine::GameObject& slot = well.gameObject();
        scene_kit::picture(slot, "AnimalItem" + n, "Animals/animal_04", {-54, 0}, {114, 114})
            .gameObject()
            .addComponent<BlockFeel>();  // pops as a rescued animal lands in it
        scene_kit::label(slot, "TextAnimal" + n + "OK", "0", {41, 6}, {70, 70}, 48, kCocoa,
                         engine::TextAnchor::MiddleRight);
        scene_kit::label(slot, "TextAnimal" + n, "/0", {111, -2}, {70, 60}, 36, kCocoa, engine::TextAnchor::MiddleLeft);
    }
}

// ---- controls under the board ----

void buildControls(engine::GameObject& canvas, PuzzleMain& stage) {
    engine::Handle<PuzzleMain> puzzle = &stage;

    engine::Button& word = scene_kit::button(canvas, "EigoButton", "UI/word_button", {0, -495}, {630, 165});
    auto& pulse = word.gameObject().addComponent<EigoButtonController>();
    engine::Handle<EigoButtonController> pulseHandle = &pulse;
    word.onClick().add([puzzle, pulseHandle]() {
        if (auto* c = pulseHandle.get()) c->OnClick();
        if (auto* p = puzzle.get()) p->PressEigoButton();
    });
    scene_kit::label(word.gameObject(), "Text", "", {0, 13}, {600, 140}, 80);
    stage.EigoButton = &word.gameObject();

    engine::Button& drop = scene_kit::button(canvas, "DropBlockButton", "UI/drop_button", {-435, -495}, {180, 180});
    // A board with no free cell takes no letter: the button shakes its head.
    engine::Handle<Nudge> shake = &drop.gameObject().addComponent<Nudge>();
    drop.onClick().add([puzzle, shake]() {
        auto* p = puzzle.get();
        if (!p) return;
        const bool full = p->board() && p->StatusData && p->StatusData->Hand > 0 && !p->board()->dropCell();
        p->DropBlockButton();
        if (auto* n = shake.get(); n && full) n->shake();
    });

    engine::Image& arrow = scene_kit::picture(canvas, "UnderArrow", "UI/under_arrow", {442, -495}, {150, 180});
    scene_kit::label(arrow.gameObject(), "Count", "", {0, 27}, {80, 80}, 52);

    engine::GameObject& assist = scene_kit::label(canvas, "CanWordText", "", {0, -615}, {900, 70}, 40).gameObject();
    assist.addComponent<CanWordController>();

    engine::Text& time = scene_kit::label(canvas, "TimeText", "", {0, -712}, {400, 80}, 60);
    stage.RemainTimerText = &time.gameObject();
    scene_kit::label(canvas, "CatText", "", {0, -840}, {300, 80}, 52);
    // in a review, where an untimed stage leaves the time line empty: the meanings to find
    scene_kit::label(canvas, "ReviewPromptText", "", {0, -712}, {1000, 80}, 40).gameObject().addComponent<ReviewPrompt>();

    for (const auto& [name, picture, x, popup] :
         {std::tuple{"HowToPlayButton", "UI/help_button", -435.0f, kHowToPlayPopup},
          std::tuple{"PauseButton", "UI/pause_button", 435.0f, kPausePopup}}) {
        engine::Button& b = scene_kit::button(canvas, name, picture, {x, -840}, {144, 144});
        auto& opener = b.gameObject().addComponent<Brisel::PopupOpener>();
        opener.popupPrefab = named(canvas.scene().engine(), popup);
        engine::Handle<Brisel::PopupOpener> open = &opener;
        b.onClick().add([open]() {
            if (auto* o = open.get()) o->OpenPopup();
        });
    }
}

void buildStartWindow(engine::GameObject& canvas) {
    engine::Image& window = scene_kit::picture(canvas, "StartWindow", "UI/popup_panel", {0, 60}, {900, 1050});
    scene_kit::label(window.gameObject(), "StageText", "", {0, -20}, {800, 800}, 56);
    // The card's header band carries a title, as the other cards do.
    scene_kit::label(window.gameObject(), "StartTitle", texts::get(TextId::StageTitle), {0, 426}, {800, 90}, 60);
    // Shown only when the stage cannot be read: the way back to the map.
    engine::Button& back = scene_kit::button(window.gameObject(), "BackButton", "UI/button", {0, -390}, {560, 150});
    back.targetGraphic()->setColor(engine::Color::bytes(0x4F, 0x9D, 0xE0));
    scene_kit::label(back.gameObject(), "Text", texts::get(TextId::BackToMap), {0, 10}, {500, 120}, 50,
                     engine::Color::white());
    auto& change = back.gameObject().addComponent<Brisel::SceneTransition>();
    change.scene = names::kLevelScene;
    change.duration = 1.0f;
    back.onClick().add([handle = engine::Handle<Brisel::SceneTransition>(&change)] {
        if (auto* c = handle.get()) c->PerformTransition();
    });
    back.gameObject().setActive(false);
}

// ---- the stage object ----

PuzzleMain& buildGameRoot(engine::Scene& scene, engine::GameObject& board) {
    engine::Engine& e = scene.engine();
    engine::GameObject& root = scene.createObject(names::kGameRoot);
    auto& stage = root.addComponent<PuzzleMain>();
    stage.puzzleTransform = &board;
    stage.blockTemplate = named(e, kBlockTemplate);
    stage.maskTemplate = named(e, kMaskTemplate);
    stage.winPopupTemplate = named(e, kWinPopup);
    stage.losePopupTemplate = named(e, kLosePopup);
    stage.DeathBlockHeight = 0;  // the floor row at the start
    stage.popups = stagePopupHooks();

    auto& texts = root.addComponent<ScorePopup>();
    texts.ScoreTemplate = named(e, kScoreTemplate);
    texts.GameClearTemplate = named(e, kGameClearTemplate);
    root.addComponent<engine::AudioSource>();
    root.addComponent<Brisel::PopupOpener>().popupPrefab = named(e, kTransPopup);
    root.addComponent<Brisel::PopupOpener2>().popupPrefab = named(e, kMoves0Popup);
    root.addComponent<KeyboardPlay>();
    return stage;
}

}  // namespace

void buildGameScene(engine::Scene& scene) {
    home_scene::speakChosenLanguage();
    buildWorld(scene);
    engine::GameObject* board = scene.find("PuzzleBoard", true);
    PuzzleMain& stage = buildGameRoot(scene, *board);

    engine::GameObject& canvas = scene_kit::canvas(scene, names::kCanvas, 0);
    buildStatusBar(canvas);
    buildControls(canvas, stage);
    buildStartWindow(canvas);
    scene_kit::canvas(scene, "ScoreCanvas", 10);

    // The ad breaks and the out-of-moves offer find the full-screen placements here.
    engine::GameObject& ads = scene.createObject(names::kAdMob);
    ads.addComponent<AdInterstitial>();
    ads.addComponent<AdReward>();
}

}  // namespace game_scene

void registerGameScenes(engine::Engine& engine) {
    game_scene::registerGameTemplates(engine);
    if (engine.scenes().buildIndexOf(game_scene::kSceneName) < 0)
        engine.scenes().registerScene(game_scene::kSceneName, game_scene::buildGameScene);
}
