/*
 * Builds the settings card as a template and registers it together with the credits template. The
 * card is laid out from top to bottom: languages, game mode, music and sound, reading aloud, and
 * the line to the credits. Each row builder creates its controls and attaches the component that
 * works with them. Click handlers hold their targets by handle and check them before use. A new
 * language is stored first and then the active scene is loaded again, because captions are fetched
 * only while a screen is being built.
 */
#include "scenes/settings_popup.h"

#include <string>
#include <string_view>
#include <tuple>

#include "engine/anim/animator.h"
#include "engine/anim/animator_presets.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/core/log.h"
#include "scenes/credits_popup.h"
#include "scenes/scene_kit.h"
#include "screens/settings/game_mode_manager.h"
#include "screens/music/music_button.h"
#include "screens/music/music_manager.h"
#include "popups/popup.h"
#include "popups/popup_opener.h"
#include "screens/music/sound_button.h"
#include "screens/settings/read_aloud_switch.h"
#include "screens/music/sound_manager.h"
#include "popups/sprite_swapper.h"
#include "state/data_base.h"
#include "state/texts.h"
#include "state/language_choice.h"
#include "state/settings_flush.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kCard{900, 1250};  // the popup panel at 1.5 canvas units a pixel
// Shared by the title and the close button, which keeps them on one line. The card's upper edge is
// at 625.
constexpr float kHeaderY = 520;
constexpr Vec2 kToggle{300, 104};
constexpr Vec2 kIcon{150, 150};
constexpr Vec2 kTrack{165, 84};
// Slightly less than the track's height of 84, which leaves 3 units above and below the knob.
constexpr float kKnob = 78;
constexpr Color kOff{0.80f, 0.78f, 0.76f, 1};
constexpr Color kEasyOn{0.55f, 0.85f, 0.45f, 1};
constexpr Color kHardOn{1.0f, 0.60f, 0.45f, 1};
constexpr Color kSwitchOn{0.45f, 0.80f, 0.35f, 1};


// A mode choice: grey while off; its check (the same button in colour) shows while on.
engine::Toggle& modeToggle(engine::GameObject& root, const char* name, float x, Color on, engine::ToggleGroup& group) {
    engine::Image& back = scene_kit::picture(root, name, "UI/button", {x, 215}, kToggle, kOff);
    // As large as the grey button, so it covers it completely while on. The label is created after
    // it and therefore stays readable in both states.
    engine::Image& check = scene_kit::picture(back.gameObject(), "Checkmark", "UI/button", {0, 0}, kToggle, on);
    // Compared as a string_view, so the characters count and not the pointers. Any name other than
    // kHard gets the easy caption.
    const TextId caption = std::string_view(name) == GameModeManager::kHard ? TextId::ModeHard : TextId::ModeEasy;
    scene_kit::label(back.gameObject(), "Label", texts::get(caption), {0, 9}, kToggle, 52);
    auto& toggle = back.gameObject().addComponent<engine::Toggle>();
    toggle.setTargetGraphic(&back);
    toggle.setGraphic(&check);
    toggle.setGroup(&group);
    return toggle;
}

// 日本語 / English / the system's: the choice is stored with the settings and
// the screen is laid again at once in the language it gives.
void languageRow(engine::GameObject& root) {
    engine::GameObject& row = scene_kit::node(root, "LanguageChoice", {0, 405}, {840, 90});
    // A group of its own, apart from the one for the game mode on the root; in a shared group,
    // choosing a language would switch the mode off.
    auto& group = row.addComponent<engine::ToggleGroup>();
    const LanguageChoice::Choice stored = LanguageChoice::stored();
    // Name, caption, choice and x position. The buttons are 262 wide and 275 apart, which leaves
    // 13 units between them.
    const std::tuple<const char*, TextId, LanguageChoice::Choice, float> choices[] = {
        {"LanguageJapanese", TextId::LanguageJapanese, LanguageChoice::Choice::Japanese, -275},
        {"LanguageEnglish", TextId::LanguageEnglish, LanguageChoice::Choice::English, 0},
        {"LanguageSystem", TextId::LanguageSystem, LanguageChoice::Choice::System, 275}};
    for (const auto& [name, caption, choice, x] : choices) {
        const Vec2 size{262, 84};
        engine::Image& back = scene_kit::picture(row, name, "UI/button", {x, 0}, size, kOff);
        engine::Image& check = scene_kit::picture(back.gameObject(), "Checkmark", "UI/button", {0, 0}, size, kEasyOn);
        scene_kit::label(back.gameObject(), "Label", texts::get(caption), {0, 7}, size, 34);
        auto& toggle = back.gameObject().addComponent<engine::Toggle>();
        toggle.setTargetGraphic(&back);
        toggle.setGraphic(&check);
        toggle.setGroup(&group);
        // Set silently and before the listener is added, so that opening the popup neither stores
        // anything nor reloads the scene.
        toggle.setIsOnWithoutNotify(choice == stored);
        // choice is copied by name: the browser build's clang cannot capture a structured binding
        toggle.onValueChanged().add([&e = root.scene().engine(), choice = choice](bool on) {
            // A change of language reports twice, off for the old button and on for the new one,
            // and only the second counts. Pressing the language already stored must not reload the
            // screen either.
            if (!on || LanguageChoice::stored() == choice) return;
            // Must come before the reload, because the rebuilt screen reads the stored choice.
            LanguageChoice::store(choice);
            SettingsFlush::request(e);
            // Loads the active scene again under its own name, passed as a separate string.
            e.scenes().loadScene(std::string(e.scenes().activeScene().name()));
        });
    }
}

// An on/off slider: grey track, green fill at 1, the knob at either end.
engine::Slider& switchSlider(engine::GameObject& row) {
    engine::Image& track = scene_kit::picture(row, "Slider", "UI/toggle_track", {250, 0}, kTrack, kOff);
    engine::GameObject& slider = track.gameObject();
    auto& s = slider.addComponent<engine::Slider>();
    s.setTargetGraphic(&track);
    // Leaves no positions between off and on; switchRow writes the same two values, 0 and 1.
    s.setWholeNumbers(true);

    engine::GameObject& fill = scene_kit::picture(slider, "Fill", "UI/toggle_track", {0, 0}, {0, 0}, kSwitchOn).gameObject();
    auto& fillRect = engine::RectTransform::of(fill);
    // Anchored to opposite corners of the track, the fill takes its size from the track. The size
    // delta is added to that, so zero means an exact fit.
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});

    // The knob travels between the track's rounded ends; a press left of the middle is off.
    engine::GameObject& area = scene_kit::node(slider, "Handle Slide Area", {0, 0}, {0, 0});
    auto& areaRect = engine::RectTransform::of(area);
    areaRect.setAnchors({0, 0}, {1, 1});
    // Half a knob, 39 units, is taken off at each end. Of the track's 165 units, 87 remain for the
    // knob's centre, which runs from 39 to 126, so its edges just reach the ends of the track.
    areaRect.setOffsetMin({kKnob / 2, 0});
    areaRect.setOffsetMax({-kKnob / 2, 0});
    engine::GameObject& knob = scene_kit::picture(area, "Handle", "UI/toggle_knob", {0, 0}, {kKnob, kKnob}).gameObject();
    auto& knobRect = engine::RectTransform::of(knob);
    // Both anchors on one point keep the knob's size fixed, and 0.5 centres it in height. It
    // starts at the left end, the off side.
    knobRect.setAnchors({0, 0.5f}, {0, 0.5f});
    knobRect.setAnchoredPosition({0, 0});

    s.setFillRect(&fillRect);
    s.setHandleRect(&knobRect);
    return s;
}

// One switch row: "<name>/Button" (the icon) and "<name>/Slider".
template <class Switch, class Manager>
void switchRow(engine::GameObject& root, const char* name, float y, const char* caption, const char* onIcon,
               const char* offIcon) {
    // The Switch component goes on the icon button and the Manager on the slider. A Switch type
    // needs a Toggle method and a readable m_on, as the click handler uses both.
    engine::GameObject& row = scene_kit::node(root, name, {0, y}, {800, 170});
    engine::Button& button = scene_kit::button(row, "Button", onIcon, {-300, 0}, kIcon);
    auto& swapper = button.gameObject().addComponent<Brisel::SpriteSwapper>();
    swapper.enabledSprite = engine::Sprites::get(onIcon);
    swapper.disabledSprite = engine::Sprites::get(offIcon);
    auto& state = button.gameObject().addComponent<Switch>();
    scene_kit::label(row, "Caption", caption, {-30, 0}, {330, 100}, 48, scene_kit::kCocoa,
                     engine::TextAnchor::MiddleLeft);
    engine::Slider& slider = switchSlider(row);
    slider.gameObject().addComponent<Manager>();

    // The slider beside the button follows a press without firing (that would flip the button back).
    button.onClick().add([on = engine::Handle<Switch>(&state), icon = engine::Handle<Brisel::SpriteSwapper>(&swapper),
                          track = engine::Handle<engine::Slider>(&slider)]() {
        // Without the switch there is no state to follow, so nothing happens. Icon and slider are
        // checked one by one below, and the loss of one does not stop the other.
        if (!on) return;
        on->Toggle();
        // SwapSprite is not told the state, so it has to run exactly once per Toggle, or the icon
        // would show the opposite.
        if (icon) icon->SwapSprite();
        // Reads m_on only after Toggle, so the slider takes the new state: 1 for on, 0 for off.
        if (track) track->setValueWithoutNotify(on->m_on ? 1.0f : 0.0f);
    });
}

// "read words aloud when made": a caption and an on/off slider.
void readAloudRow(engine::GameObject& root) {
    engine::GameObject& row = scene_kit::node(root, "ReadAloud", {0, -392}, {800, 96});
    scene_kit::label(row, "Caption", texts::get(TextId::ReadAloud), {-100, 0}, {540, 90}, 36,
                     scene_kit::kCocoa, engine::TextAnchor::MiddleLeft);
    engine::Slider& slider = switchSlider(row);
    // The switch sits on the slider but is given the whole row, which includes the caption.
    slider.gameObject().addComponent<ReadAloudSwitch>().row = &row;
}

// One line at the foot of the card that opens the credits over the settings.
void creditsLine(engine::GameObject& root) {
    engine::Button& line = scene_kit::button(root, credits_popup::kButtonName, "", {0, -478}, {640, 72});
    // Fully transparent: the image is there only to give the line an area of 640 x 72 to press.
    line.gameObject().getComponent<engine::Image>()->setColor(Color{1, 1, 1, 0});
    scene_kit::label(line.gameObject(), "Text", texts::get(TextId::Credits), {0, 0},
                     {640, 72}, 36, scene_kit::kCocoa.withAlpha(0.8f));
    auto& opener = line.gameObject().addComponent<Brisel::PopupOpener>();
    line.onClick().add([handle = engine::Handle<Brisel::PopupOpener>(&opener)]() {
        auto* o = handle.get();
        if (!o) return;
        // The template is looked up at the first press and then kept, so it may be registered
        // after this popup. If it is not found, a warning is logged, nothing opens, and the next
        // press tries again.
        if (!o->popupPrefab) {
            const engine::Template* found = o->engine().templates().find(credits_popup::kTemplateName);
            if (!found) {
                engine::Log::warning(std::string("no popup template named ") + credits_popup::kTemplateName);
                return;
            }
            o->popupPrefab = *found;
        }
        o->OpenPopup();
    });
}

// The builder behind the template. Rows are placed by fixed heights, so a row that grows or moves
// means checking its neighbours.
engine::GameObject& settingsPopup(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject(settings_popup::kTemplateName);
    engine::RectTransform::of(root).setSizeDelta(kCard);
    root.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    auto& popup = root.addComponent<Brisel::Popup>();
    root.addComponent<engine::Animator>(engine::AnimatorPresets::popup());
    scene_kit::label(root, "Title", texts::get(TextId::Settings), {0, kHeaderY}, {600, 110}, 64);

    languageRow(root);
    // Ties the two mode buttons together, so that switching one on switches the other off.
    auto& group = root.addComponent<engine::ToggleGroup>();
    auto& mode = root.addComponent<GameModeManager>();
    scene_kit::label(root, "ModeCaption", texts::get(TextId::GameMode), {0, 320}, {800, 80}, 48);
    mode.toggleEasy = &modeToggle(root, GameModeManager::kEasy, -170, kEasyOn, group);
    mode.toggleHard = &modeToggle(root, GameModeManager::kHard, 170, kHardOn, group);
    // Both toggle fields are filled before the first bind, so the manager already knows the pair.
    mode.bind(*mode.toggleEasy);
    mode.bind(*mode.toggleHard);
    engine::Text& help = scene_kit::label(root, "HelpText", "", {0, 85}, {800, 110}, 36);
    // The help text may be longer than the 800 units of its line, so it breaks within the box.
    help.setWrap(true);
    mode.assist_help_text = &help;

    scene_kit::picture(root, "Rule", "", {0, -15}, {760, 4}, scene_kit::kCocoa.withAlpha(0.25f));
    // The two rows are 155 apart with icons 150 high, which leaves 5 units between them. The
    // pointer from c_str is used only during the call, where the label makes its own string from
    // it.
    switchRow<Brisel::MusicButton, Brisel::MusicManager>(root, "MusicButton", -105, texts::get(TextId::Music).c_str(),
                                                         "UI/icon_music_on", "UI/icon_music_off");
    switchRow<Brisel::SoundButton, Brisel::SoundManager>(root, "SoundButton", -260, texts::get(TextId::Sound).c_str(),
                                                         "UI/icon_sound_on", "UI/icon_sound_off");
    readAloudRow(root);
    creditsLine(root);

    // The handler checks the handle, so a press after the popup is gone does nothing.
    engine::Handle<Brisel::Popup> closer = &popup;
    scene_kit::button(root, "CloseButton", "UI/close_button", {375, kHeaderY}, {110, 110}, [closer]() {
        if (closer) closer->Close();
    });
    return root;
}

}  // namespace

// One call registers both templates, so the credits line finds its popup without a further step by
// the caller.
void registerSettingsTemplates(engine::Engine& engine) {
    engine.templates().add(settings_popup::kTemplateName, settingsPopup);
    registerCreditsTemplate(engine);
}
