// The word book scene "WordBookScenePortrait": a header with the way back,
// the word count and the unread switch, and the scrolling list of rows.
// Canvas positions are in canvas units (1080 x 1920), centre origin, y up.
#include "scenes/word_book_scene.h"

#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/scene_kit.h"
#include "scenes/trans_popup_template.h"
#include "screens/music/background_music.h"
#include "screens/word_book/cell_item.h"
#include "popups/color_swapper.h"
#include "popups/scene_transition.h"
#include "screens/word_book/speak_button.h"
#include "screens/word_book/word_book_controller.h"
#include "screens/word_book/word_book_list.h"
#include "screens/word_book/word_book_row.h"
#include "state/data_base.h"
#include "state/texts.h"
#include "scenes/home_scene.h"
#include "state/well_known_names.h"
#include "state/game_settings.h"

namespace word_book_scene {

namespace {

using engine::Vec2;
using scene_kit::kCocoa;

// The row template and the list's rowHeight both take their size from here, so the placing of the
// rows follows a change of the row's height.
constexpr Vec2 kRowSize{960, 180};  // the row picture at 1.5 x
constexpr float kHeaderY = 820;
constexpr float kCountY = 680;
constexpr engine::Color kBackground = engine::Color::bytes(0xDD, 0xF1, 0xE4);
// The last byte is the alpha: 0xC0 is 192 of 255, about 75 percent, so the background tints the
// panel.
constexpr engine::Color kListPanel = engine::Color::bytes(0xFF, 0xF8, 0xE7, 0xC0);
constexpr engine::Color kButtonTint = engine::Color::bytes(0x8F, 0xD1, 0x9E);
constexpr engine::Color kDateColor = engine::Color::bytes(0x9A, 0x7B, 0x62);
constexpr engine::Color kSwitchOn = engine::Color::bytes(0x6C, 0xC0, 0x7A);
constexpr engine::Color kSwitchOff = engine::Color::bytes(0xC8, 0xC8, 0xC8);
constexpr float kKnobTravel = 42;  // the knob's offset from the track's centre (28 px of the art at 1.5 x)


// Looks the template up and registers this scene's templates when it is missing. The result of
// find is used without a check, so `name` has to be one that registerWordBookTemplates adds.
const engine::Template& named(engine::Engine& engine, const char* name) {
    if (!engine.templates().contains(name)) registerWordBookTemplates(engine);
    return *engine.templates().find(name);
}

// Puts the anchors on the parent's corners with no size of its own, so the object covers its
// parent and follows it when the parent's size changes.
void stretch(engine::GameObject& object) {
    auto& rect = engine::RectTransform::of(object);
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
}

// ---- the row template ----

engine::GameObject& cell(engine::Scene& scene) {
    // Builds one row with empty texts. The popup template has to be registered by the time this
    // runs, because the row looks it up here and leaves transPopupPrefab alone when there is none.
    engine::Engine& e = scene.engine();
    engine::GameObject& root = scene.createObject(kCellTemplate);
    auto& rect = engine::RectTransform::of(root);
    rect.setAnchors({0.5f, 1}, {0.5f, 1});  // the list places its rows from the content's top
    rect.setSizeDelta(kRowSize);
    root.addComponent<WordBookRow>();
    auto& picture = root.addComponent<engine::Image>(engine::Sprites::get("UI/wordbook_row"));
    auto& item = root.addComponent<CellItem>();
    if (const engine::Template* popup = e.templates().find(trans_popup::kTemplateName)) item.transPopupPrefab = *popup;
    auto& button = root.addComponent<engine::Button>();
    button.setTargetGraphic(&picture);
    // The click keeps a handle, not a reference, and asks it again on each tap, so a tap that
    // finds no CellItem does nothing.
    engine::Handle<CellItem> open = &item;
    button.onClick().add([open]() {
        if (auto* c = open.get()) c->OpenPopup();
    });

    // The row reaches from -90 to 90 in height. The word's box takes -6 to 78 and the meaning's
    // box -70 to -14, so the two lines stay 8 units apart.
    scene_kit::label(root, "EngWordText", "", {-120, 36}, {600, 84}, 60, kCocoa, engine::TextAnchor::MiddleLeft);
    scene_kit::label(root, "DateText", "", {250, 36}, {300, 50}, 30, kDateColor, engine::TextAnchor::MiddleRight);
    scene_kit::label(root, "MeaningText", "", {-60, -42}, {720, 56}, 34, kCocoa, engine::TextAnchor::MiddleLeft);
    // The button spans 318 to 402 across and the meaning's box ends at 300, which leaves 18 units
    // between them. It is a button of its own inside the row's button, so a tap on it speaks the
    // word.
    engine::Button& speak = scene_kit::button(root, "SpeakButton", "UI/icon_sound_on", {360, -38}, {84, 84});
    auto& speaker = speak.gameObject().addComponent<SpeakButton>();
    engine::Handle<SpeakButton> speakerHandle = &speaker;
    speak.onClick().add([speakerHandle]() {
        if (auto* sp = speakerHandle.get()) sp->Speak();
    });
    // The badge takes no raycasts, so a tap on it reaches the row's button behind it.
    scene_kit::picture(root, "Badge", "UI/unread_dot", {440, 50}, {40, 40}).setRaycastTarget(false);
    return root;
}

// ---- header: the way back, the title ----

void sceneButton(engine::GameObject& canvas, const char* name, float x, const char* target, const char* caption,
                 const char* glyph) {
    // A header button that changes the scene when clicked. A glyph takes the place of the caption:
    // when `glyph` is not null, `caption` is not read, which is why the home button passes an
    // empty one.
    engine::Button& b = scene_kit::button(canvas, name, "UI/button", {x, kHeaderY}, {234, 81});  // the picture at 0.9 x
    b.targetGraphic()->setColor(kButtonTint);
    auto& change = b.gameObject().addComponent<Brisel::SceneTransition>();
    change.scene = target;
    change.duration = 0.6f;
    engine::Handle<Brisel::SceneTransition> go = &change;
    b.onClick().add([go]() {
        if (auto* t = go.get()) t->PerformTransition();
    });
    if (glyph)
        scene_kit::picture(b.gameObject(), "Icon", glyph, {0, 5}, {72, 72}).setRaycastTarget(false);
    else
        scene_kit::label(b.gameObject(), "Text", caption, {0, 5}, {220, 76}, 44);
}

// The buttons' inner edges lie at 283 units either side of the centre (400 - 117) and the title's
// box ends at 280, so a wider title box or wider buttons would make them overlap.
void buildHeader(engine::GameObject& canvas) {
    scene_kit::label(canvas, "Title", texts::get(TextId::WordBook), {0, kHeaderY}, {560, 130}, 84);
    sceneButton(canvas, "BackButton", -400, names::kLevelScene, texts::get(TextId::Back).c_str(), nullptr);
    sceneButton(canvas, "HomeButton", 400, names::kHomeScene, "", "UI/icon_home");
}

// ---- the count and the unread switch ----

// A switch look for the toggle: the knob slides to the right and the track turns green while on.
engine::Toggle& unreadSwitch(engine::GameObject& canvas) {
    engine::GameObject& root = scene_kit::node(canvas, "UnreadToggle", {400, kCountY}, {165, 84});
    engine::Image& track = scene_kit::picture(root, "Track", "UI/toggle_track", {0, 0}, {165, 84}, kSwitchOff);
    // The knob is built on the left and the track in the off colour, so the look matches a toggle
    // that is off before the first change arrives.
    engine::Image& knob = scene_kit::picture(root, "Knob", "UI/toggle_knob", {-kKnobTravel, 0}, {78, 78});
    // The track starts off: "swapped" means it shows the on colour.
    auto& trackColor = track.gameObject().addComponent<Brisel::ColorSwapper>();
    trackColor.enabledColor = kSwitchOn;
    trackColor.disabledColor = kSwitchOff;
    // This flag has to agree with the colour the track is built with, because the listener below
    // compares it with the new value to decide whether to swap.
    trackColor.m_swapped = false;
    auto& toggle = root.addComponent<engine::Toggle>();
    toggle.setTargetGraphic(&track);
    engine::Handle<Brisel::ColorSwapper> trackHandle = &trackColor;
    engine::ObjectHandle knobHandle = &knob.gameObject();
    toggle.onValueChanged().add([trackHandle, knobHandle](bool on) {
        // The swap is made only when the shown colour differs from the new state; without the
        // check, a second call with the same value would turn the track to the wrong colour.
        if (auto* t = trackHandle.get(); t && t->m_swapped != on) t->SwapColor();
        // The place is set outright, not moved by a step, so repeated calls do no harm. At 42 the
        // knob's edge is at 81 (42 + 39), just inside the track's half width of 82.5.
        if (auto* k = knobHandle.get()) engine::RectTransform::of(*k).setAnchoredPosition({on ? kKnobTravel : -kKnobTravel, 0});
    });
    return toggle;
}

// Builds the row of captions and hands the controller the count label and the toggle it works
// with.
void buildCountRow(engine::GameObject& canvas, WordBookController& book) {
    scene_kit::label(canvas, "WordCountCaption", texts::get(TextId::WordCount), {-330, kCountY}, {240, 90}, 48, kCocoa,
                     engine::TextAnchor::MiddleRight);
    book.WordCountText =
        &scene_kit::label(canvas, "WordCountText", "0", {-120, kCountY}, {160, 100}, 68, kCocoa,
                          engine::TextAnchor::MiddleLeft);
    scene_kit::label(canvas, "UnreadCaption", texts::get(TextId::UnreadOnly), {120, kCountY}, {360, 90}, 44, kCocoa,
                     engine::TextAnchor::MiddleRight);
    engine::Toggle& toggle = unreadSwitch(canvas);
    book.UnreadToggle = &toggle;
    engine::Handle<WordBookController> controller = &book;
    // A second listener beside the one that moves the knob. The new value is not passed on; the
    // controller has the toggle itself in UnreadToggle, set just above.
    toggle.onValueChanged().add([controller](bool) {
        if (auto* c = controller.get()) c->UnreadToggleChange();
    });
}

// ---- search, sort and export ----

constexpr float kToolsY = 592;
constexpr float kKeysY = 454;
constexpr engine::Color kKeyTint = engine::Color::bytes(0xFF, 0xF8, 0xE7);

// A small button with a caption; `click` gets the controller.
engine::Button& toolButton(engine::GameObject& canvas, const char* name, Vec2 at, Vec2 size, const std::string& caption,
                           WordBookController& book, void (*click)(WordBookController&), int fontSize = 36) {
    // `click` is a plain function pointer, so the lambdas given here cannot capture anything; they
    // get the controller as their argument when the tap comes, and only if the handle still finds
    // it.
    engine::Button& b = scene_kit::button(canvas, name, "UI/button", at, size);
    b.targetGraphic()->setColor(kKeyTint);
    scene_kit::label(b.gameObject(), "Text", caption, {0, 3}, {size.x - 8, size.y - 8}, fontSize);
    engine::Handle<WordBookController> controller = &book;
    b.onClick().add([controller, click]() {
        if (auto* c = controller.get()) click(*c);
    });
    return b;
}

// From left to right the search field spans -495 to 25, the sort button 40 to 300 and the export
// button 315 to 505, with gaps of 15 units. A change of one width has to be taken up by its
// neighbours.
void buildTools(engine::GameObject& canvas, WordBookController& book) {
    scene_kit::picture(canvas, "SearchField", "", {-235, kToolsY}, {520, 76}, kKeyTint);
    // This is a plain label, not an input field: its text can change only through code, and the
    // letter keys below call the controller for that.
    book.SearchText = &scene_kit::label(canvas, "SearchText", "", {-235, kToolsY}, {490, 76}, 36, kDateColor,
                                        engine::TextAnchor::MiddleLeft);
    engine::Button& sort = toolButton(canvas, "SortButton", {170, kToolsY}, {260, 84}, "", book,
                                      [](WordBookController& c) { c.NextSort(); });
    // The sort button is built with an empty caption, and the controller gets the label to write
    // into. The lookup relies on toolButton naming its label "Text" and is not checked, so the two
    // names must stay the same.
    book.SortText = sort.gameObject().findChild("Text")->getComponent<engine::Text>();
    toolButton(canvas, "ExportButton", {410, kToolsY}, {190, 84}, texts::get(TextId::Export), book,
               [](WordBookController& c) { c.ExportBook(); });
    book.ExportText = &scene_kit::label(canvas, "ExportText", "", {0, -915}, {1040, 50}, 28, kCocoa);

    // The on-screen letter row: A to M, N to Z, one key to take a letter back.
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        // Thirteen keys to a line, 72 units apart: A (i = 0) lands at -468, 491, M (i = 12) at
        // 396, 491, and N (i = 13) starts the lower line at -468, 417.
        const Vec2 at{-468 + 72.0f * static_cast<float>(i % 13), kKeysY + (i < 13 ? 37.0f : -37.0f)};
        engine::Button& key = scene_kit::button(canvas, std::string("Key") + letter, "", at, {66, 72});
        key.targetGraphic()->setColor(kKeyTint);
        scene_kit::label(key.gameObject(), "Text", std::string(1, letter), {0, 0}, {66, 72}, 40);
        engine::Handle<WordBookController> controller = &book;
        // The letter is captured by value, so each key keeps its own after the loop has moved on.
        key.onClick().add([controller, letter]() {
            if (auto* c = controller.get()) c->TypeLetter(letter);
        });
    }
    // The height of 146 covers both lines of letters: they reach 37 + 36 = 73 units above and
    // below kKeysY.
    toolButton(canvas, "KeyBack", {468, kKeysY}, {88, 146}, "⌫", book, [](WordBookController& c) { c.EraseLetter(); }, 44);
}

// Shown on an empty book: a picture and the way words get there.
void buildEmptyBook(engine::GameObject& canvas, WordBookController& book) {
    engine::GameObject& empty = scene_kit::node(canvas, "EmptyBook", {0, -150}, {900, 700});
    scene_kit::picture(empty, "Picture", "Animals/animal_12", {0, 120}, {320, 320}).setRaycastTarget(false);
    engine::Text& line = scene_kit::label(empty, "EmptyText", texts::get(TextId::EmptyBook), {0, -140}, {860, 160}, 40);
    // Wrapping lets a long translation break into lines inside the 860 units instead of running
    // past them.
    line.setWrap(true);
    // Built hidden; the controller gets the object below and can switch it on when the book has no
    // words.
    empty.setActive(false);
    book.EmptyBook = &empty;
}

// ---- the list ----

void buildList(engine::GameObject& canvas, WordBookController& book) {
    // With ads on the list ends above the banner, so its last row is never under it.
    const float shortened = GameSettings::adsEnabled() ? 150 : 0;
    // Moving the centre up by half of what the height loses keeps the top edge in place. Without
    // ads the panel runs from 355 down to -895; with them the centre is -195 and the height 1100,
    // so it runs from 355 to -745.
    engine::Image& panel = scene_kit::picture(canvas, "ScrollView", "", {0, -270 + shortened / 2},
                                              {1010, 1250 - shortened}, kListPanel);
    engine::GameObject& view = panel.gameObject();  // the panel catches drags between the rows
    // Cuts off the rows at the panel's edges, so a row scrolled halfway out does not cover the
    // letter keys.
    view.addComponent<engine::RectMask>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setAxes(false, true);
    scroll.setMovementType(engine::ScrollRect::MovementType::Elastic);

    engine::GameObject& content = view.createChild("Content");
    auto& rect = engine::RectTransform::of(content);
    // Anchors and pivot lie on the panel's top edge, so added height grows downwards and the first
    // row stays at the top. The width follows the panel; the height starts at 0.
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    scroll.setContent(&rect);
    book.contentsTransform = &content;

    // Only the rows in sight and one more above and below exist; the list places them itself.
    auto& list = view.addComponent<WordBookList>();
    // With the spacing below, one row follows another every 196 units, so the full panel of 1250
    // holds a little over six rows at a time.
    list.rowHeight = kRowSize.y;
    list.spacingHeight = 16;
    list.padding = {20, 20, 24, 24};
    list.visibleRectPadding = {0, 0, kRowSize.y, kRowSize.y};
    // cellPrefab has to be set before buildList is called, since it is used both here and for the
    // base row below.
    list.cellTemplate = book.cellPrefab;
    engine::GameObject* base = view.engine().instantiate(book.cellPrefab, &content);
    if (base) {
        base->setName("CellBase");
        // The base row is switched off so that it does not show up as an empty row among the real
        // ones.
        base->setActive(false);
    }
    list.cellBase = base;
    book.list = &list;
}

// The source has its clip and its loop set before BackgroundMusic is added beside it, so that
// component joins a source that is already prepared.
void buildMusic(engine::Scene& scene) {
    engine::GameObject& music = scene.createObject(names::kBackgroundMusic);
    auto& source = music.addComponent<engine::AudioSource>();
    // Played only when the run starts here; otherwise the player of an earlier scene goes on.
    source.setClip(engine::AudioClips::get(Brisel::BackgroundMusic::kLevelTrack));
    source.setLoop(true);
    music.addComponent<Brisel::BackgroundMusic>();
}

}  // namespace

// Builds the whole scene in one pass. The controller is created before the parts, because the
// builders after the header store their labels, toggle and list in it, and its cellPrefab is set
// before buildList reads it.
void buildWordBookScene(engine::Scene& scene) {
    home_scene::speakChosenLanguage();
    engine::Engine& e = scene.engine();
    buildMusic(scene);
    home_scene::addBanner(scene);
    engine::GameObject& canvas = scene_kit::canvas(scene, names::kCanvas, 0);
    // The picture is created with no size and gets its extent from stretch alone.
    stretch(scene_kit::picture(canvas, "Background", "", {0, 0}, {0, 0}, kBackground).gameObject());

    engine::GameObject& root = scene.createObject(names::kWordBook);
    auto& book = root.addComponent<WordBookController>();
    book.cellPrefab = named(e, kCellTemplate);
    buildHeader(canvas);
    buildCountRow(canvas, book);
    buildTools(canvas, book);
    buildList(canvas, book);
    buildEmptyBook(canvas, book);
}

// The popup goes first because cell looks it up while it builds a row. The row template is added
// again on every call.
void registerWordBookTemplates(engine::Engine& engine) {
    if (!engine.templates().contains(trans_popup::kTemplateName)) trans_popup::registerTransPopupTemplate(engine);
    engine.templates().add(kCellTemplate, cell);
}

}  // namespace word_book_scene
