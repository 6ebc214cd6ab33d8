#include "screens/settings/game_mode_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/settings_flush.h"
#include "state/texts.h"

const char* GameModeManager::helpText(bool japanese) {
    return texts::get(TextId::HardModeHelp, japanese).c_str();
}

void GameModeManager::awake() {
    if (engine::Text* help = assist_help_text.get()) help->setText(helpText(DataBase::LangJapanese));
    toggle1 = getComponent<engine::Toggle>();
    toggleGroup1 = getComponent<engine::ToggleGroup>();
    DataBase::GameMode_Easy = SaveDataBase::loadGameMode();
    // Showing the stored mode is no choice of the player: nothing is stored or logged.
    engine::Toggle* on = (DataBase::GameMode_Easy ? toggleEasy : toggleHard).get();
    engine::Toggle* off = (DataBase::GameMode_Easy ? toggleHard : toggleEasy).get();
    if (on) on->setIsOnWithoutNotify(true);  // first, so the group lets the other go off
    if (off) off->setIsOnWithoutNotify(false);
}

void GameModeManager::OnClick() {
    engine::ToggleGroup* group = toggleGroup1.get();
    engine::Toggle* active = group ? group->firstActiveToggle() : nullptr;
    if (!active) return;
    toggle1 = active;
    const std::string& name = active->gameObject().name();
    if (name == kEasy) {
        DataBase::GameMode_Easy = true;
        SaveDataBase::saveGameMode(true);
        engine::Log::info(kEasy);
    } else if (name == kHard) {
        DataBase::GameMode_Easy = false;
        SaveDataBase::saveGameMode(false);
        engine::Log::info(kHard);
    }
    SettingsFlush::request(engine());
}

void GameModeManager::bind(engine::Toggle& toggle) {
    toggle.onValueChanged().add([self = engine::Handle<GameModeManager>(this)](bool on) {
        if (!self) return;
        // Switching one on first switches the other off: that half of the change waits for the new one.
        const engine::ToggleGroup* group = self->toggleGroup1.get();
        const bool noneOn = !group || !group->anyTogglesOn();
        if (on || noneOn) self->OnClick();
    });
}
