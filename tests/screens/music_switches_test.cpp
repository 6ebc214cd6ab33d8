// The stored switches: first-start defaults, the music and sound buttons,
// and the sliders that drive them.
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "music_fixture.h"
#include "screens/settings/first_start_defaults.h"
#include "screens/music/music_button.h"
#include "screens/music/music_manager.h"
#include "screens/music/sound_button.h"
#include "screens/music/sound_manager.h"
#include "popups/sprite_swapper.h"

namespace music_test {
namespace {

using namespace Brisel;

// Two different plain colours, so that comparing sprites tells which state a button shows.
const engine::Sprite kOnSprite = engine::Sprite::solid(engine::Color{0, 1, 0, 1});
const engine::Sprite kOffSprite = engine::Sprite::solid(engine::Color{1, 0, 0, 1});

// "<kind>Button/Button" with its image (showing the on sprite) and swapper, and
// a "<kind>Slider" with its manager, in the home scene as a settings screen has them.
template <class ButtonT, class ManagerT>
struct SwitchObjects {
    // Filled in while the scene is being built, and left unset for a part that was not asked for.
    // The accessors below dereference them unchecked, so call them only for parts that build()
    // created.
    engine::ObjectHandle button, slider;
    ButtonT& buttonOf() { return *button->getComponent<ButtonT>(); }
    engine::Slider& sliderOf() { return *slider->getComponent<engine::Slider>(); }
    const engine::Sprite& shown() { return button->getComponent<engine::Image>()->sprite(); }
};

// Builds the parts from the bottom up, so each component finds what it works with already there.
// The button is created before the slider, whose manager also flips the button when there is one.
template <class ButtonT, class ManagerT>
void addSwitch(engine::Scene& scene, const std::string& kind, bool withButton, bool withSlider,
               SwitchObjects<ButtonT, ManagerT>& out) {
    if (withButton) {
        auto& holder = scene.createObject(kind + "Button");
        auto& button = holder.createChild("Button");
        // The image starts with the on sprite whatever is stored. An off sprite seen later
        // therefore proves that the button changed it.
        button.addComponent<engine::Image>(kOnSprite);
        auto& swapper = button.addComponent<SpriteSwapper>();
        swapper.enabledSprite = kOnSprite;
        swapper.disabledSprite = kOffSprite;
        // Added last, once the image and both sprites of the swapper are in place, because the
        // button shows the stored switch on creation.
        button.addComponent<ButtonT>();
        out.button = &button;
    }
    if (withSlider) {
        auto& slider = scene.createObject(kind + "Slider");
        slider.addComponent<engine::Slider>().setWholeNumbers(true);
        slider.addComponent<ManagerT>();
        out.slider = &slider;
    }
}

// Puts the switches into the home scene through the world's hook for extra objects. The hook
// belongs to the world, so a test that calls fresh() has to call build() after it.
class MusicSwitchesTest : public MusicTest {
protected:
    SwitchObjects<MusicButton, MusicManager> music;
    SwitchObjects<SoundButton, SoundManager> sound;

    void build(bool withButtons, bool withSliders) {
        // Runs during the scene load, after the scene's own player has been created. The flags are
        // captured by value because the hook outlives this call.
        world->extra[kHome] = [this, withButtons, withSliders](engine::Scene& scene) {
            addSwitch(scene, "Music", withButtons, withSliders, music);
            addSwitch(scene, "Sound", withButtons, withSliders, sound);
        };
        world->go(kHome);
    }
    // An effect: a source that follows the listener volume.
    engine::AudioSource& effect() {
        // Does not opt out of the listener volume as the music source does, so its effective
        // volume shows whether the sound switch reaches the effects.
        auto& source = world->e.createObject("Effect").addComponent<engine::AudioSource>(
            engine::AudioClips::get("SOUND/SE/Button"));
        return source;
    }
};

TEST_F(MusicSwitchesTest, FirstStartDefaultsWriteOnlyMissingKeys) {
    struct Case {
        int music, sound;  // -1: not stored
        int musicAfter, soundAfter;
    };
    // The mixed cases show that the keys are handled one by one: with music stored as 0 and sound
    // missing, music stays 0 and only sound becomes 1.
    for (const Case c : {Case{-1, -1, 1, 1}, Case{0, -1, 0, 1}, Case{-1, 0, 1, 0}, Case{0, 0, 0, 0}}) {
        store().deleteAll();
        if (c.music >= 0) store().setInt("music_on", c.music);
        if (c.sound >= 0) store().setInt("sound_on", c.sound);
        MusicWorld& w = fresh();
        // before the player, as the home scene has it, so the player reads the defaults
        w.withPlayer = false;
        // Creation order matters here: the defaults are written first, then the player reads them.
        // The world's own player is switched off above because it would be created before this
        // hook runs.
        w.extra[kHome] = [](engine::Scene& scene) {
            scene.createObject("FirstStart").addComponent<FirstStartDefaults>();
            auto& player = scene.createObject("BackgroundMusic");
            player.addComponent<engine::AudioSource>(engine::AudioClips::get(kHomeTrack));
            player.addComponent<BackgroundMusic>();
        };
        w.go(kHome);
        // The fallback of -1 is neither on nor off, so a key that was never written cannot pass
        // for a stored 0.
        EXPECT_EQ(store().getInt("music_on", -1), c.musicAfter);
        EXPECT_EQ(store().getInt("sound_on", -1), c.soundAfter);
        EXPECT_EQ(w.source().volume(), static_cast<float>(c.musicAfter));
        EXPECT_EQ(engine::AudioListener::volume(), static_cast<float>(c.soundAfter));
    }
}

TEST_F(MusicSwitchesTest, ButtonsShowTheStoredSwitchOnCreation) {
    struct Case {
        int stored;  // -1: not stored (the buttons then read off)
        bool on;
    };
    // A missing key reads as off here, while the player itself treats a missing key as on. The two
    // agree once the first-start defaults have been stored.
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
        store().deleteAll();
        if (c.stored >= 0) {
            store().setInt("music_on", c.stored);
            store().setInt("sound_on", c.stored);
        }
        fresh();
        build(true, false);
        const engine::Sprite& expected = c.on ? kOnSprite : kOffSprite;
        EXPECT_EQ(music.buttonOf().m_on, c.on) << c.stored;
        EXPECT_EQ(sound.buttonOf().m_on, c.on) << c.stored;
        EXPECT_EQ(music.shown(), expected) << c.stored;
        EXPECT_EQ(sound.shown(), expected) << c.stored;
    }
}

TEST_F(MusicSwitchesTest, MusicToggleSwitchesThePlayerAndStoresButLeavesTheSprite) {
    switchesOn();
    build(true, false);
    MusicButton& button = music.buttonOf();
    // Starting from on, three toggles go off, on and off again, so switching off is also checked
    // after a full round trip.
    for (const int expected : {0, 1, 0}) {
        button.Toggle();
        EXPECT_EQ(button.m_on, expected == 1);
        EXPECT_EQ(world->source().volume(), static_cast<float>(expected));
        EXPECT_EQ(store().getInt("music_on", -1), expected);
        // Toggle() leaves the image alone, so the on sprite stays even while m_on is false.
        // Changing the picture is the work of ToggleSprite().
        EXPECT_EQ(music.shown(), kOnSprite);
        EXPECT_EQ(engine::AudioListener::volume(), 1.0f);  // effects untouched
    }
}

TEST_F(MusicSwitchesTest, SoundToggleMutesEffectsButNotTheMusic) {
    switchesOn();
    build(true, false);
    engine::AudioSource& sfx = effect();
    SoundButton& button = sound.buttonOf();
    button.Toggle();
    EXPECT_FALSE(button.m_on);
    EXPECT_EQ(store().getInt("sound_on", -1), 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(sfx.effectiveVolume(), 0.0f);
    // The music ignores the listener volume, so it keeps its full level while the effect, under
    // the same listener, drops to 0.
    EXPECT_EQ(world->source().effectiveVolume(), 1.0f);
    EXPECT_EQ(sound.shown(), kOnSprite);
    button.Toggle();
    EXPECT_EQ(store().getInt("sound_on", -1), 1);
    EXPECT_EQ(sfx.effectiveVolume(), 1.0f);
}

TEST_F(MusicSwitchesTest, ToggleSpriteFlipsStateAndSpriteOnly) {
    switchesOn();
    build(true, false);
    // The counterpart of Toggle(): it changes m_on and the picture, while the player, the listener
    // and the store keep their values, as the checks below confirm.
    music.buttonOf().ToggleSprite();
    sound.buttonOf().ToggleSprite();
    EXPECT_FALSE(music.buttonOf().m_on);
    EXPECT_FALSE(sound.buttonOf().m_on);
    EXPECT_EQ(music.shown(), kOffSprite);
    EXPECT_EQ(sound.shown(), kOffSprite);
    EXPECT_EQ(world->source().volume(), 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(store().getInt("music_on", -1), 1);
    EXPECT_EQ(store().getInt("sound_on", -1), 1);
    music.buttonOf().ToggleSprite();
    EXPECT_EQ(music.shown(), kOnSprite);
}

TEST_F(MusicSwitchesTest, SlidersShowTheStoredValueWithoutFlippingTheButtons) {
    // Setting a slider to its stored value must not count as a move by the user. If it did, the
    // manager would flip the button, and a stored 1 would leave m_on false.
    for (const int stored : {0, 1}) {
        store().deleteAll();
        store().setInt("music_on", stored);
        store().setInt("sound_on", stored);
        fresh();
        build(true, true);
        EXPECT_EQ(music.sliderOf().value(), static_cast<float>(stored));
        EXPECT_EQ(sound.sliderOf().value(), static_cast<float>(stored));
        EXPECT_EQ(music.buttonOf().m_on, stored == 1);
        EXPECT_EQ(sound.buttonOf().m_on, stored == 1);
    }
}

TEST_F(MusicSwitchesTest, MovingTheSlidersSwitchesStoresAndFlipsTheButtons) {
    // The second pass has no buttons in the scene, so the managers must switch and store without
    // one to flip.
    for (const bool withButtons : {true, false}) {
        store().deleteAll();
        switchesOn();
        fresh();
        // Drops the handles of the previous pass, because a build without buttons would not
        // overwrite them.
        music = {};
        sound = {};
        build(withButtons, true);
        engine::AudioSource& sfx = effect();
        // The stored value is 1, so this is a real change and drives the whole chain: volume,
        // stored key and, where present, the button.
        music.sliderOf().setValue(0);
        sound.sliderOf().setValue(0);
        EXPECT_EQ(world->source().volume(), 0.0f) << withButtons;
        EXPECT_EQ(engine::AudioListener::volume(), 0.0f) << withButtons;
        EXPECT_EQ(sfx.effectiveVolume(), 0.0f);
        EXPECT_EQ(store().getInt("music_on", -1), 0) << withButtons;
        EXPECT_EQ(store().getInt("sound_on", -1), 0) << withButtons;
        // Here the sprite follows the state, unlike after a direct Toggle(). The guard is needed
        // because the button handles are unset in the second pass.
        if (withButtons) {
            EXPECT_FALSE(music.buttonOf().m_on);
            EXPECT_FALSE(sound.buttonOf().m_on);
            EXPECT_EQ(music.shown(), kOffSprite);
            EXPECT_EQ(sound.shown(), kOffSprite);
        }
        // Moving back up must undo everything, which shows that the button follows the slider both
        // ways and does not just switch off.
        music.sliderOf().setValue(1);
        sound.sliderOf().setValue(1);
        EXPECT_EQ(world->source().volume(), 1.0f);
        EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
        EXPECT_EQ(store().getInt("music_on", -1), 1);
        EXPECT_EQ(store().getInt("sound_on", -1), 1);
        if (withButtons) {
            EXPECT_TRUE(music.buttonOf().m_on);
            EXPECT_EQ(music.shown(), kOnSprite);
        }
    }
}

}  // namespace
}  // namespace music_test
