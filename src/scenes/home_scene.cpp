// The home scene "HomeScenePortrait": the picture and the title in the world
// (so the decorative cats can land on the title), the buttons on the canvas.
// Canvas positions are in canvas units (1.5 x world units), centre origin, y up.
#include "scenes/home_scene.h"

#include <array>

#include "effects/nekoanime.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/system_language.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/scene_kit.h"
#include "screens/music/background_music.h"
#include "screens/settings/first_start_defaults.h"
#include "popups/popup_opener.h"
#include "popups/scene_transition.h"
#include "screens/settings/set_language.h"
#include "screens/settings/tweet_link.h"
#include "state/texts.h"
#include "state/language_choice.h"
#include "state/data_base.h"
#include "state/well_known_names.h"
#include "ads/ad_banner.h"

namespace home_scene {

using engine::Vec2;

// ---- shared helpers ----

void speakChosenLanguage() { DataBase::LangJapanese = LanguageChoice::japanese(); }

void addBanner(engine::Scene& scene) { scene.createObject("AdBanner").addComponent<AdBanner>(); }

// The source gets its clip and loop flag before BackgroundMusic joins it on the same object. This
// function makes no play call itself.
void addMusicPlayer(engine::Scene& scene, std::string_view track) {
    engine::GameObject& player = scene.createObject(names::kBackgroundMusic);
    auto& source = player.addComponent<engine::AudioSource>(engine::AudioClips::get(track));
    source.setLoop(true);
    player.addComponent<Brisel::BackgroundMusic>();
}

void playSound(engine::Engine& engine, std::string_view path) {
    engine::GameObject* canvas = engine.find(names::kCanvas, true);
    // A missing canvas, or a canvas with no AudioSource, makes the call silent rather than an
    // error, so callers need no check of their own.
    if (auto* source = canvas ? canvas->getComponent<engine::AudioSource>() : nullptr)
        source->playOneShot(engine::AudioClips::get(path));
}

// Puts a SceneTransition on the button's own object and starts it from the click. Each call adds
// another transition and another listener, so a button should be passed here once.
void changesSceneTo(engine::Button& button, std::string target) {
    auto& change = button.gameObject().addComponent<Brisel::SceneTransition>();
    change.scene = std::move(target);
    engine::Handle<Brisel::SceneTransition> handle = &change;
    button.onClick().add([handle]() {
        if (auto* c = handle.get()) {
            // The sound goes out through a canvas looked up by name at this moment, so it is asked
            // for before the change of scene begins.
            playSound(c->engine(), kButtonSound);
            c->PerformTransition();
        }
    });
}

// Adds a PopupOpener with no template set and leaves the lookup to the click handler. The handler
// keeps its own copy of the name, since the parameter is gone by the time of a press.
void opensPopup(engine::Button& button, std::string popup) {
    auto& opener = button.gameObject().addComponent<Brisel::PopupOpener>();
    engine::Handle<Brisel::PopupOpener> handle = &opener;
    button.onClick().add([handle, popup]() {
        auto* o = handle.get();
        if (!o) return;
        // The first successful press stores the template, and later presses skip the lookup. A
        // failed lookup stores nothing, so the next press tries again and can succeed once the
        // template has been registered.
        if (!o->popupPrefab) {
            const engine::Template* found = o->engine().templates().find(popup);
            if (!found) {
                engine::Log::warning("no popup template named " + popup + " is registered; nothing opens");
                return;
            }
            o->popupPrefab = *found;
        }
        // Reached only when there is a template to open; a press that finds none returns above
        // without a sound.
        playSound(o->engine(), kPopupSound);
        o->OpenPopup();
    });
}

void caption(engine::GameObject& parent, std::string name, std::string text, Vec2 at, int fontSize) {
    scene_kit::label(parent, std::move(name), std::move(text), at, {360, 70}, fontSize);
}

namespace {

// ---- world ----

void buildWorld(engine::Scene& scene) {
    scene_kit::mainCamera(scene);

    engine::GameObject& back = scene.createObject("HomeBackground");
    // The depths run from back to front: this picture at 100, the title at 10 and the cats at 0.
    back.transform().setLocalPosition({0, 0, 100});
    scene_kit::sprite(back, "UI/home_bg");

    // The plate's top edge lies 42 units above the picture's centre; the drawn
    // cat on it is a second, higher ledge on the right.
    engine::GameObject& title = scene.createObject("TitleLogo");
    title.transform().setLocalPosition({0, 330, 10});
    scene_kit::sprite(title, "UI/title_logo");
    // The box is 20 high and centred 32 above the title's centre, so its top lies at 32 + 10 = 42,
    // the plate's edge. With the title at y 330, cats land at world y 372.
    title.addComponent<engine::BoxCollider2D>(Vec2{660, 20}, Vec2{0, 32});
    engine::GameObject& ledge = title.createChild("TitleCat");
    // This box reaches from 35 to 135 above the title's centre and from 80 to 200 to the right of
    // it. Its bottom lies below the plate's top at 42, which leaves no gap between the two ledges.
    ledge.addComponent<engine::BoxCollider2D>(Vec2{120, 100}, Vec2{140, 85});
}

// Dropped at random just above the title (x within +-100, y 800 to 1960), so
// they fall at different times and meow as they land.
void buildCats(engine::Scene& scene) {
    constexpr std::array<const char*, 3> kinds = {"18", "12", "26"};  // calico, black, fluffy cream
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string kind = kinds[i];
        engine::GameObject& cat = scene.createObject("Neko" + std::to_string(i + 1));
        // A waiting place far out of view: a 1280-unit-high world centred on 0 ends at y 640. All
        // three cats share it until nekoanime places them.
        cat.transform().setLocalPosition({0, 2000, 0});
        scene_kit::sprite(cat, "Animals/animal_" + kind);
        cat.addComponent<engine::BoxCollider2D>(Vec2{64, 76});
        // The body makes the cat fall, and the collider above lets the title catch it. The title
        // has colliders but no body of its own.
        cat.addComponent<engine::Rigidbody2D>();
        cat.addComponent<engine::AudioSource>();
        auto& neko = cat.addComponent<nekoanime>();
        // The open-eyed picture comes first and its blink second, both from the same kind as the
        // sprite set above.
        neko.Sprites = {engine::Sprites::get("Animals/animal_" + kind), engine::Sprites::get("Animals/animal_" + kind + "_blink")};
        neko.randomX = true;
        neko.placementScale = 40;
    }
}

// ---- canvas ----

engine::Button& iconButton(engine::GameObject& canvas, const char* name, const char* picture, Vec2 at, float size,
                           std::string text) {
    engine::Button& b = scene_kit::button(canvas, name, picture, at, {size, size});
    // The caption's centre lies 34 units below the icon's lower edge: a 190-unit icon at y -270
    // gives -270 - 95 - 34 = -399. It is a child of the canvas, not of the button, so hiding or
    // moving the button alone leaves the caption behind.
    caption(canvas, std::string(name) + "Caption", std::move(text), {at.x, at.y - size / 2 - 34}, 38);
    return b;
}

void buildCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = scene_kit::canvas(scene, names::kCanvas, 0);
    // playSound looks for its source on this object; without it the buttons here would still work,
    // but silently.
    canvas.addComponent<engine::AudioSource>();

    engine::Button& start = scene_kit::button(canvas, "StartButton", "UI/button", {0, 20}, {560, 194});
    // The result is used without a null check, so this relies on scene_kit::button putting an
    // Image on the button's own object.
    start.gameObject().getComponent<engine::Image>()->setColor(engine::Color::bytes(0xFF, 0x9F, 0x43));
    scene_kit::label(start.gameObject(), "Text", texts::get(TextId::Start), {0, 13}, {520, 150}, 80,
                     engine::Color::white());
    changesSceneTo(start, names::kLevelScene);

    changesSceneTo(iconButton(canvas, "WordBookButton", "UI/icon_wordbook", {-300, -270}, 190, texts::get(TextId::WordBook)),
                   names::kWordBookScene);
    opensPopup(iconButton(canvas, "SettingsButton", "UI/icon_settings", {0, -270}, 190, texts::get(TextId::Settings)),
               kSettingsPopup);
    opensPopup(iconButton(canvas, "HowToPlayButton", "UI/help_button", {300, -270}, 190, texts::get(TextId::HowToPlay)),
               kHowToPlayPopup);

    // Both buttons run the same handler and differ only in their data: the fourth value goes into
    // TweetLink's twitter flag, true for ShareButton and false for PrivacyButton.
    for (const auto& [name, picture, x, share, text] :
         {std::tuple{"ShareButton", "UI/icon_share", -150.0f, true, texts::get(TextId::Share)},
          std::tuple{"PrivacyButton", "UI/icon_privacy", 150.0f, false, texts::get(TextId::Privacy)}}) {
        engine::Button& b = iconButton(canvas, name, picture, {x, -560}, 150, text);
        auto& link = b.gameObject().addComponent<TweetLink>();
        link.twitter = share;
        engine::Handle<TweetLink> handle = &link;
        b.onClick().add([handle]() {
            if (auto* l = handle.get()) l->LinkBitton();
        });
    }
}

}  // namespace

// The language has to be set before buildCanvas runs, because the captions are fetched with
// texts::get while the buttons are being made. A later call would leave them in whatever language
// was set before.
void buildHomeScene(engine::Scene& scene) {
    speakChosenLanguage();
    scene.createObject("SetLanguage").addComponent<SetLanguage>();
    scene.createObject("FirstStartDefaults").addComponent<Brisel::FirstStartDefaults>();
    addBanner(scene);
    addMusicPlayer(scene, Brisel::BackgroundMusic::kSuggestedHomeTrack);
    buildWorld(scene);
    buildCats(scene);
    buildCanvas(scene);
}

void registerHomeTemplates(engine::Engine&) {}

}  // namespace home_scene
