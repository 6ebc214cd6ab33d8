// The settings popup as a player meets it: the stored mode on its toggles,
// one stored choice per press, the help text in the device's language, and
// the music and sound switches kept in step with their sliders.
#include <optional>

#include "engine/audio/audio_listener.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "popup_screen_fixture.h"
#include "screens/settings/game_mode_manager.h"
#include "state/save_data_base.h"

namespace {

using popup_screen_test::PopupScreenFixture;

// Opens the settings popup, presses its controls by tap and compares four places where a choice
// shows: the toggles, the DataBase flag, the stored preferences and the log. The mode tests go
// through storedMode() and logged(), so a change that is shown but not stored, or logged twice, is
// caught. The switch test does the same for a button, its slider and the stored key, and the last
// test samples colours from a rendered picture. The value -1 stands for an absent key, because the
// stored modes are 0 for Hard and 1 for Easy.
constexpr int kNothingStored = -1;

class GameModeTest : public PopupScreenFixture {
protected:
    // Both lookups are dereferenced unchecked, so a popup holding a toggle of this name must be
    // open before the call.
    engine::Toggle& toggle(const char* name) { return *e.find(name)->getComponent<engine::Toggle>(); }
    static int storedMode() { return engine::Prefs::store().getInt(SaveDataBase::SAVE_GAME_MODE, kNothingStored); }
    // Compares the whole entry, so a longer line that merely contains the word is not counted. The
    // count covers everything in the log at that moment, not just the latest press.
    static int logged(const char* line) {
        int n = 0;
        for (const auto& entry : engine::Log::entries()) n += entry.text == line;
        return n;
    }
};

TEST_F(GameModeTest, OpeningShowsTheStoredModeAndStoresNothing) {
    struct Case {
        std::optional<int> stored;
        bool easy;
    };
    // The case without a stored value has to come first: the loop never deletes the key, so a mode
    // written by an earlier case would still be there.
    for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.stored ? *c.stored : kNothingStored);
        if (c.stored) engine::Prefs::store().setInt(SaveDataBase::SAVE_GAME_MODE, *c.stored);
        // Starts the flag at the wrong value, so it can match only if opening the popup sets it.
        DataBase::GameMode_Easy = !c.easy;
        engine::GameObject& popup = open("SettingsPopup");
        EXPECT_EQ(DataBase::GameMode_Easy, c.easy);
        EXPECT_EQ(toggle("Easy").isOn(), c.easy);
        EXPECT_EQ(toggle("Hard").isOn(), !c.easy);
        // With nothing stored both sides are -1, which shows that opening did not write the
        // default Easy as if the player had chosen it.
        EXPECT_EQ(storedMode(), c.stored.value_or(kNothingStored)) << "showing the mode is no choice";
        EXPECT_EQ(logged("Easy") + logged("Hard"), 0);
        // toggle() searches by name alone, so this popup is given up before the next pass opens
        // another with the same names.
        discard(popup);
    }
}

// The log is not cleared between presses, so the counts add up over the test. Hard staying at 1
// after the tap on Easy shows that being switched off by the group does not log a second choice.
TEST_F(GameModeTest, EachPressStoresTheChosenModeAndLogsItOnce) {
    open("SettingsPopup");
    tap("Hard");
    EXPECT_FALSE(DataBase::GameMode_Easy);
    EXPECT_EQ(storedMode(), 0);
    EXPECT_EQ(logged("Hard"), 1);
    EXPECT_FALSE(toggle("Easy").isOn());

    tap("Hard");  // the choice shown stays: the group keeps one on
    EXPECT_TRUE(toggle("Hard").isOn());
    EXPECT_EQ(logged("Hard"), 1);

    tap("Easy");
    EXPECT_TRUE(DataBase::GameMode_Easy);
    EXPECT_EQ(storedMode(), 1);
    EXPECT_EQ(logged("Easy"), 1);
    EXPECT_EQ(logged("Hard"), 1);
}

TEST_F(GameModeTest, AGroupWithNoChoiceOrAnUnknownOneChangesNothing) {
    engine::GameObject& popup = open("SettingsPopup");
    auto* mode = popup.getComponent<GameModeManager>();
    auto* group = popup.getComponent<engine::ToggleGroup>();
    // Lets a tap on the lit toggle turn it off. Easy is lit here because nothing is stored, so the
    // next tap leaves the group without a choice.
    group->setAllowSwitchOff(true);
    tap("Easy");  // switched off: none is on
    ASSERT_FALSE(group->anyTogglesOn());

    // Joins the group under a name that is neither Easy nor Hard, which gives OnClick() a lit
    // toggle it has no mode for.
    engine::GameObject& other = popup.createChild("Normal");
    auto& odd = other.addComponent<engine::Toggle>();
    odd.setGroup(group);
    for (bool withOther : {false, true}) {
        SCOPED_TRACE(withOther);
        // Set without notification, so the direct OnClick() call below is what gets tested. The
        // first pass has no toggle on, the second has just this one.
        odd.setIsOnWithoutNotify(withOther);
        mode->OnClick();
        // Still true from opening the popup with nothing stored; neither pass may turn it or write
        // the key.
        EXPECT_TRUE(DataBase::GameMode_Easy);
        EXPECT_EQ(storedMode(), kNothingStored);
        EXPECT_EQ(logged("Easy") + logged("Hard"), 0);
    }
}

TEST_F(GameModeTest, HelpTextFollowsTheLanguage) {
    for (bool japanese : {true, false}) {
        DataBase::LangJapanese = japanese;
        engine::GameObject& popup = open("SettingsPopup");
        EXPECT_EQ(e.find("HelpText")->getComponent<engine::Text>()->text(),
                  japanese ? "※ハードでは英単語アシストがオフになります" : "※Hard mode turns the word assist off.");
        discard(popup);
    }
}

// A press on a switch's icon and a move of its slider agree on what they show and store.
TEST_F(GameModeTest, SwitchButtonsAndSlidersStayInStep) {
    struct Case {
        const char* row;
        const char* key;
        const char* offIcon;
    };
    for (const Case c : {Case{"MusicButton", "music_on", "UI/icon_music_off"},
                         Case{"SoundButton", "sound_on", "UI/icon_sound_off"}}) {
        SCOPED_TRACE(c.row);
        // Both rows start switched on, so the first tap must turn them off and the slider move
        // must turn them on again.
        engine::Prefs::store().setInt(c.key, 1);
        engine::GameObject& popup = open("SettingsPopup");
        const std::string button = std::string(c.row) + "/Button";
        auto* slider = e.find(std::string(c.row) + "/Slider")->getComponent<engine::Slider>();
        // Looks the image up again at each call, so it reads the sprite of that moment and not the
        // one from before a press.
        auto icon = [&] { return e.find(button)->getComponent<engine::Image>()->sprite().path(); };
        ASSERT_EQ(slider->value(), 1);
        ASSERT_NE(icon(), c.offIcon);

        tap(button);
        // The default of -1 tells a missing key from a stored 0, so the press must really have
        // written the value.
        EXPECT_EQ(engine::Prefs::store().getInt(c.key, -1), 0);
        EXPECT_EQ(icon(), c.offIcon);
        EXPECT_EQ(slider->value(), 0) << "the slider follows the button";
        // The key is a C string; wrapping one side in std::string compares the characters instead
        // of the pointers. The listener's volume is checked for the sound row alone.
        if (c.key == std::string("sound_on")) {
            EXPECT_EQ(engine::AudioListener::volume(), 0);
        }

        tapAt(screenCentre(std::string(c.row) + "/Slider") + engine::Vec2{30, 0});  // right of the middle: on
        EXPECT_EQ(slider->value(), 1);
        EXPECT_EQ(engine::Prefs::store().getInt(c.key, -1), 1);
        EXPECT_NE(icon(), c.offIcon) << "the button follows the slider";
        if (c.key == std::string("sound_on")) {
            EXPECT_EQ(engine::AudioListener::volume(), 1);
        }
        discard(popup);
    }
}

TEST_F(GameModeTest, PopupLooksRightInBothLanguages) {
    // One mode off and one on, music on and sound off: a single picture then holds both looks of
    // the toggles and of the icons.
    engine::Prefs::store().setInt(SaveDataBase::SAVE_GAME_MODE, 0);  // Hard: the right toggle lit
    engine::Prefs::store().setInt("music_on", 1);
    engine::Prefs::store().setInt("sound_on", 0);
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese);
        DataBase::LangJapanese = japanese;
        engine::GameObject& popup = open("SettingsPopup");
        shoot(japanese ? "settings_ja.png" : "settings_en.png");
        // The ends of each toggle, clear of its label; the middle of each icon.
        const engine::Color easy = average({-310, 235}, {-290, 195});
        const engine::Color hard = average({30, 235}, {50, 195});
        // Near-equal red and green count as grey: 0.50 and 0.55 pass, 0.50 and 0.60 do not. The
        // lit toggle must instead have red more than 0.2 above green.
        EXPECT_LT(std::abs(easy.r - easy.g), 0.08f) << "Easy off is grey";
        EXPECT_GT(hard.r, hard.g + 0.2f) << "Hard on is coral";
        const engine::Color music = average({-350, -90}, {-250, -190});
        const engine::Color sound = average({-350, -280}, {-250, -380});
        EXPECT_GT(music.r, music.g + 0.1f) << "music on is the pink icon";
        EXPECT_LT(std::abs(sound.r - sound.g), 0.08f) << "sound off is the grey icon";
        const engine::Color dim = average({-500, 900}, {500, 700});  // above the card: the dimmed scene
        // The three channels together stay under 0.5, so their mean is below about 0.17.
        EXPECT_LT(dim.r + dim.g + dim.b, 0.5f);
        discard(popup);
    }
}

}  // namespace
