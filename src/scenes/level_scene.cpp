// The level select "LevelScenePortrait": the long map in a scroll view with
// the 40 level buttons, the bar of totals above it, and the play popup.
// Sections: map and level buttons · top bar · play popup · scene.
// Map positions are map units (the art's 720-wide drawing), shown 1.5 times
// enlarged; everything else is in canvas units (1080 x 1920), centre origin, y up.
#include "scenes/level_scene.h"

#include <array>
#include <string>

#include "effects/nudge.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "scenes/game_scene.h"
#include "scenes/home_scene.h"
#include "scenes/scene_kit.h"
#include "screens/music/background_music.h"
#include "screens/level_select/level_controller.h"
#include "screens/level_select/level_scene_controller.h"
#include "screens/level_select/level_star.h"
#include "screens/level_select/play_popup.h"
#include "screens/level_select/play_popup_opener.h"
#include "screens/level_select/review_button.h"
#include "popups/scene_transition.h"
#include "screens/settings/set_language.h"
#include "screens/level_select/start_game_popup_controller.h"
#include "state/texts.h"
#include "state/well_known_names.h"

namespace level_scene {

using engine::Vec2;
using scene_kit::kCocoa;

namespace {

// Index 0 is level 1, and y rises with each entry, from -4890 near the bottom of the map to 4700
// near its top. The origin is the centre of a 10140-high content, so y has to stay within -5070 to
// 5070. The array takes its length from kLevels: with fewer entries than levels, the remaining
// ones would be filled in silently and those buttons would pile up on one spot.
constexpr std::array<Vec2, kLevels> kLevelPositions = {{
    {-110, -4890}, {80, -4700},  {210, -4520}, {60, -4350},  {-130, -4170}, {-190, -3974}, {-30, -3664},
    {160, -3403},  {200, -3142}, {40, -2911},  {-140, -2714}, {-190, -2420}, {-30, -2175},  {160, -1940},
    {230, -1705},  {40, -1590},  {-160, -1360}, {-30, -1210}, {150, -1077},  {200, -656},   {20, -340},
    {-180, -190},  {-160, 74},   {30, 330},    {200, 595},   {180, 800},    {-20, 1105},   {-190, 1165},
    {-110, 1728},  {70, 1981},   {210, 2186},  {160, 2375},  {-30, 2811},   {-180, 3128},  {-100, 3325},
    {90, 3710},    {210, 3950},  {90, 4160},   {-80, 4430},  {0, 4700},
}};

// In map units: the viewport's scale of 1.5 makes this 165 x 165 canvas units on screen.
constexpr Vec2 kNodeSize{110, 110};
constexpr engine::Color kCleared = engine::Color::bytes(0xFF, 0xC1, 0x4D);
constexpr engine::Color kLocked = engine::Color::bytes(0xB8, 0xB8, 0xB8);
constexpr engine::Color kSky = engine::Color::bytes(0x7E, 0xC8, 0xE3);
constexpr engine::Color kPlayGreen = engine::Color::bytes(0x6C, 0xC6, 0x5B);

// Looks the template up by name and registers it on the first miss, so the pointer from find may
// be dereferenced. Building the map calls this once per level button; after the first call the
// name is already known and nothing is registered again.
const engine::Template& playPopupTemplate(engine::Engine& engine) {
    if (!engine.templates().contains(kPlayPopup)) registerLevelTemplates(engine);
    return *engine.templates().find(kPlayPopup);
}

engine::Image& decoration(engine::GameObject& parent, const char* name, const char* path, Vec2 at, Vec2 size,
                          engine::Color tint = engine::Color::white()) {
    engine::Image& image = scene_kit::picture(parent, name, path, at, size, tint);
    // Pictures take presses unless told otherwise. Without this, a star or an icon lying on a
    // button would catch the press meant for the button under it.
    image.setRaycastTarget(false);
    return image;
}

// ---- map and level buttons ----

void buildLevelButton(engine::GameObject& content, int level) {
    engine::Engine& e = content.scene().engine();
    const std::string n = std::to_string(level);
    // The parent of all that follows; child positions are offsets from this button's centre. It
    // gets its click handler at the end, once the opener exists.
    engine::Button& b = scene_kit::button(content, "Level" + n, "UI/level_node", levelPosition(level), kNodeSize);
    engine::GameObject& node = b.gameObject();

    // Drawn in child order: ring, gold face, number, stars, then the lock over all of it.
    engine::GameObject& now = decoration(node, "NowObj", "UI/level_now", {0, 0}, {150, 150}).gameObject();
    // A cleared level shows its three star slots under the face; the lit stars lie on them.
    engine::GameObject& cleared = decoration(node, "OoenObj", "UI/level_node", {0, 0}, kNodeSize, kCleared).gameObject();
    // The slots are children of the gold face and the lit stars are children of the button. Both
    // parents have the same centre and size, so one set of offsets puts each lit star exactly on
    // its slot.
    constexpr std::array<Vec2, 3> starAt = {{{-34, -46}, {0, -54}, {34, -46}}};
    for (int i = 0; i < 3; ++i)
        decoration(cleared, ("StarSlot" + std::to_string(i + 1)).c_str(), "UI/star_off", starAt[i], {38, 38});
    scene_kit::label(node, "Number", n, {0, 5}, {100, 70}, 46);
    // Kept for the LevelStar component below. The lit stars hang on the button itself, so they are
    // switched separately from the gold face and its slots.
    std::array<engine::GameObject*, 3> stars{};
    for (int i = 0; i < 3; ++i)
        stars[i] = &decoration(node, ("Star" + std::to_string(i + 1)).c_str(), "UI/star_on", starAt[i], {38, 38})
                        .gameObject();

    // The lock covers the whole button and takes its presses itself.
    engine::Image& lockFace = scene_kit::picture(node, "LockObj", "UI/level_node", {0, 0}, kNodeSize, kLocked);
    // A button of its own, so that a press on the lock ends here and does not reach the level
    // button's handler, which would open the play popup. This holds for as long as LockObj is
    // active.
    auto& blocker = lockFace.gameObject().addComponent<engine::Button>();
    blocker.setTransition(engine::Selectable::Transition::None);
    // A child of the grey face, so the padlock hides and moves together with it.
    decoration(lockFace.gameObject(), "Lock", "UI/lock", {0, 2}, {54, 64});
    // A press on the lock rocks it and says which clear opens the level.
    auto& nudge = lockFace.gameObject().addComponent<Nudge>();
    // The note is a child of the level button, not of the lock face, so a movement of the face
    // does not carry it along. Being created after the lock, it is drawn over it.
    engine::Image& note = decoration(node, "LockHint", "", {0, 96}, {400, 58}, engine::Color::bytes(0xFF, 0xF8, 0xEA));
    // The number put into the text is that of the level before: the note on level 12 names 11. The
    // text is made once, while the scene is built.
    scene_kit::label(note.gameObject(), "Text", texts::format(TextId::LockedHint, {std::to_string(level - 1)}), {0, 0},
                     {390, 56}, 26);
    note.gameObject().setActive(false);
    nudge.hint = &note.gameObject();
    // The click handler keeps a handle instead of a reference and asks it on every press, so a
    // press after the component is gone does nothing.
    engine::Handle<Nudge> rock = &nudge;
    blocker.onClick().add([rock]() {
        if (auto* lock = rock.get()) lock->wobble();
    });
    engine::GameObject& animal = decoration(node, "AnimalObj", "Animals/animal_10", {0, 70}, {70, 70}).gameObject();

    // The component does not search for its parts; it works on the references set here. A renamed
    // child does no harm, but a state object added to the button must also be assigned here.
    auto& state = node.addComponent<LevelController>();
    state.Level = level;
    state.NowObj = &now;
    state.OoenObj = &cleared;
    state.LockObj = &lockFace.gameObject();
    state.AnimalObj = &animal;

    // The stars go in from left to right: Star1Obj is the one at x -34, Star2Obj the middle one
    // and Star3Obj the one at x 34.
    auto& star = node.addComponent<LevelStar>();
    star.level = level;
    star.Star1Obj = stars[0];
    star.Star2Obj = stars[1];
    star.Star3Obj = stars[2];

    auto& opener = node.addComponent<PlayPopupOpener>();
    opener.level = level;
    // All level buttons share this one template. What tells their popups apart is the opener's
    // level, set just above.
    opener.popupPrefab = playPopupTemplate(e);
    engine::Handle<PlayPopupOpener> handle = &opener;
    b.onClick().add([handle]() {
        if (auto* o = handle.get()) {
            home_scene::playSound(o->engine(), home_scene::kPopupSound);
            o->OpenPopup();
        }
    });
}

// The viewport shows 720 x 1280 map units over the whole 1080 x 1920 canvas.
engine::GameObject& buildMap(engine::GameObject& canvas) {
    // At a scale of 1.5, 720 x 1280 covers 1080 x 1920. The scale sits on the viewport and is
    // inherited by the content, so everything below it can be placed in plain map units.
    engine::GameObject& view = scene_kit::node(canvas, "Scroll View", {0, 0}, {720, 1280});
    view.transform().setLocalScale({kMapScale, kMapScale, 1});
    view.addComponent<engine::Image>().setColor(engine::Color::bytes(0x9B, 0xD7, 0x7A));
    view.addComponent<engine::RectMask>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    // Horizontal off, vertical on: the content is exactly as wide as the viewport, so there is
    // nothing to see sideways.
    scroll.setAxes(false, true);

    // Starts centred in the viewport. With 10140 units of map and 1280 visible, it can move 4430
    // either way before an end of the map meets the viewport's edge. At the upper end, level 40 (y
    // 4700) stands 270 map units, or 405 canvas units, above the screen's centre, well below the
    // top bar.
    engine::GameObject& content = scene_kit::node(view, "Content", {0, 0}, kMapSize);
    scroll.setContent(&engine::RectTransform::of(content));
    // Centre y and height of each picture are chosen so that the edges meet without a gap.
    // MapCloud covers 1450 to 5070, MapSnow -870 to 1450, MapPark -1820 to -870 and MapMeadow
    // -5070 to -1820, and the heights add up to 10140. A change to one height means moving its
    // neighbours too.
    for (const auto& [name, path, y, h] : {std::tuple{"MapCloud", "UI/map_cloud", 3260.0f, 3620.0f},
                                           std::tuple{"MapSnow", "UI/map_snow", 290.0f, 2320.0f},
                                           std::tuple{"MapPark", "UI/map_park", -1345.0f, 950.0f},
                                           std::tuple{"MapMeadow", "UI/map_meadow", -3445.0f, 3250.0f}})
        scene_kit::picture(content, name, path, {0, y}, {720, h});
    // After the pictures, because later children are drawn on top; built earlier, the buttons
    // would lie under the map.
    for (int level = 1; level <= kLevels; ++level) buildLevelButton(content, level);
    return content;
}

// ---- top bar ----

engine::Text& total(engine::GameObject& bar, const char* name, const char* icon, float x, const std::string& title) {
    // One total is a group around x: the icon 95 to the left, the caption and under it the number
    // 30 to the right. Only the number is returned, since the caller hands it to the controller;
    // icon and caption stay as built.
    decoration(bar, (std::string(name) + "Icon").c_str(), icon, {x - 95, 0}, {84, 84});
    scene_kit::label(bar, std::string(name) + "Caption", title, {x + 30, 38}, {170, 44}, 30);
    return scene_kit::label(bar, name, "0", {x + 30, -20}, {170, 70}, 56);
}

void buildTopBar(engine::GameObject& canvas, LevelSceneController& controller) {
    // Centred at 860 and 200 high, the bar reaches from 760 to 960, the top edge of the canvas. It
    // is slightly transparent, so the map shows faintly through it.
    engine::Image& bar = scene_kit::picture(canvas, "TopBar", "", {0, 860}, {1080, 200},
                                            scene_kit::kCream.withAlpha(0.92f));
    engine::GameObject& top = bar.gameObject();

    engine::Button& home = scene_kit::button(top, "HomeButton", "UI/level_node", {-445, 0}, {150, 150});
    // The kit's button comes untinted, so the colour is set on its image afterwards.
    home.gameObject().getComponent<engine::Image>()->setColor(kSky);
    decoration(home.gameObject(), "Icon", "UI/icon_home", {0, 6}, {92, 92});
    home_scene::changesSceneTo(home, names::kHomeScene);

    controller.LevelCountText = &total(top, "LevelCountText", "UI/level_now", -185, texts::get(TextId::LevelCaption));
    controller.StarCountText = &total(top, "StarCountText", "UI/star_on", 65, texts::get(TextId::StarsCaption));

    engine::Button& book = scene_kit::button(top, "WordBookButton", "UI/icon_wordbook", {330, 0}, {150, 150});
    home_scene::changesSceneTo(book, names::kWordBookScene);
    decoration(book.gameObject(), "NewIcon", "UI/new_badge", {52, 62}, {104, 52});
    scene_kit::label(top, "WordCountCaption", texts::get(TextId::WordsCaption), {460, 38}, {150, 44}, 30);
    // Laid out by hand and not with total(), because here the word book button takes the place of
    // the icon.
    controller.WordCountText = &scene_kit::label(top, "WordCountText", "0", {460, -20}, {150, 70}, 56);
}

// Under the top bar: a review of the words due today.
void buildReviewButton(engine::GameObject& canvas) {
    // From 635 to 745 in height, which leaves 15 units to the lower edge of the top bar at 760.
    // The right edge, at 502, stays 38 units inside the canvas.
    engine::Button& button = scene_kit::button(canvas, "ReviewButton", "UI/button", {352, 690}, {300, 110});
    button.targetGraphic()->setColor(kSky);
    auto& review = button.gameObject().addComponent<ReviewButton>();
    review.CountText = &scene_kit::label(button.gameObject(), "ReviewCountText", "", {0, 6}, {280, 100}, 44);
    // Only the target scene is set here. The click does not start this transition directly; it
    // goes through StartReview on the same object.
    auto& change = button.gameObject().addComponent<Brisel::SceneTransition>();
    change.scene = game_scene::kSceneName;
    engine::Handle<ReviewButton> handle = &review;
    button.onClick().add([handle]() {
        if (auto* r = handle.get()) {
            home_scene::playSound(r->engine(), home_scene::kButtonSound);
            r->StartReview();
        }
    });
}

// ---- play popup ----

engine::GameObject& playPopup(engine::Scene& scene) {
    // The builder behind the template. It lays out the card with empty texts and passes the parts
    // to two components: PlayPopup gets the star images and StartGamePopupController the texts and
    // star objects.
    engine::GameObject& root = scene.createObject(kPlayPopup);
    engine::RectTransform::of(root).setSizeDelta({900, 1050});
    root.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
    auto& popup = root.addComponent<PlayPopup>();
    auto& content = root.addComponent<StartGamePopupController>();

    content.HeadlineText = &scene_kit::label(root, "HeadlineText", "", {0, 420}, {760, 110}, 62);
    constexpr std::array<float, 3> starX = {-150, 0, 150};
    // Pointers to the fields of both components, so that one loop can fill them. Index 0 is the
    // left star in both lists, and both end up with the same lit star, one as an image and the
    // other as an object.
    std::array<engine::Handle<engine::Image>*, 3> images = {&popup.leftStarImage, &popup.middleStarImage,
                                                           &popup.rightStarImage};
    std::array<engine::ObjectHandle*, 3> stars = {&content.Star1Obj, &content.Star2Obj, &content.Star3Obj};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& slot = decoration(root, ("StarSlot" + n).c_str(), "UI/star_off", {starX[i], 260}, {130, 130});
        // A child of its slot at offset 0, so it covers the slot exactly, and the grey star shows
        // again when the lit one is hidden.
        engine::Image& lit = decoration(slot.gameObject(), ("Star" + n).c_str(), "UI/star_on", {0, 0}, {130, 130});
        *images[i] = &lit;
        *stars[i] = &lit.gameObject();
    }
    content.BestScoreText = &scene_kit::label(root, "BestScoreText", "", {0, 130}, {760, 80}, 52);
    scene_kit::label(root, "MissionCaption", texts::get(TextId::MissionsCaption), {0, 40}, {760, 60}, 38,
                     kCocoa.withAlpha(0.7f));
    std::array<engine::Handle<engine::Text>*, 3> missions = {&content.Mission1Text, &content.Mission2Text,
                                                            &content.Mission3Text};
    for (int i = 0; i < 3; ++i) {
        // Rows at -40, -122 and -204. The labels are 70 high, so 12 units stay free between them,
        // and the last one ends at -239, above the play button's top edge at -300.
        const float y = -40.0f - 82.0f * static_cast<float>(i);
        decoration(root, ("MissionStar" + std::to_string(i + 1)).c_str(), "UI/star_off", {-250, y}, {56, 56});
        *missions[i] = &scene_kit::label(root, "Mission" + std::to_string(i + 1) + "Text", "", {40, y}, {500, 70}, 46,
                                         kCocoa, engine::TextAnchor::MiddleLeft);
    }

    engine::Button& play = scene_kit::button(root, "PlayButton", "UI/button", {0, -380}, {460, 160});
    play.gameObject().getComponent<engine::Image>()->setColor(kPlayGreen);
    decoration(play.gameObject(), "Icon", "UI/icon_play", {-120, 11}, {90, 90});
    scene_kit::label(play.gameObject(), "Text", texts::get(TextId::Play), {40, 11}, {260, 120}, 64, engine::Color::white());
    home_scene::changesSceneTo(play, names::kGameScene);

    // The close button outlives nothing it can rely on by reference, so it holds the popup by
    // handle and checks it at the press.
    engine::Handle<PlayPopup> handle = &popup;
    scene_kit::button(root, "CloseButton", "UI/close_button", {405, 480}, {120, 120}, [handle]() {
        if (auto* p = handle.get()) p->Close();
    });
    return root;
}

}  // namespace

// Turns the level number, counted from 1, into an index: 1 reads entry 0 and 40 reads entry 39.
// Numbers outside that range, such as 0 or 41, give a default Vec2 and never touch the array.
Vec2 levelPosition(int level) {
    if (level < 1 || level > kLevels) return {};
    return kLevelPositions[static_cast<std::size_t>(level - 1)];
}

void registerLevelTemplates(engine::Engine& engine) { engine.templates().add(kPlayPopup, playPopup); }

// Builds the scene from back to front. The language call stands before the builders because they
// fetch their captions once, while they run. The controller is created early and then filled in:
// the map gives it the scroll content and the top bar its three number texts.
void buildLevelScene(engine::Scene& scene) {
    home_scene::speakChosenLanguage();
    scene.createObject("SetLanguage").addComponent<SetLanguage>();
    // First, so the stored progress is loaded before any button reads its stars.
    auto& controller = scene.createObject("LevelSceneController").addComponent<LevelSceneController>();
    home_scene::addMusicPlayer(scene, Brisel::BackgroundMusic::kLevelTrack);
    home_scene::addBanner(scene);

    scene_kit::mainCamera(scene);

    engine::GameObject& canvas = scene_kit::canvas(scene, names::kCanvas, 0);
    canvas.addComponent<engine::AudioSource>();
    // The order of these three calls is the drawing order: the map first, then the bar and the
    // review button over it.
    controller.ScrollViewContent = &buildMap(canvas);
    buildTopBar(canvas, controller);
    buildReviewButton(canvas);
}

}  // namespace level_scene
