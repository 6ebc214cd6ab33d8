/*
 * Overwrites DataBase::LangJapanese from the system language, so an earlier value does not survive
 * loading such a scene.
 */
#include "screens/set_language.h"

#include "engine/core/log.h"
#include "engine/platform/system_language.h"
#include "state/data_base.h"

void SetLanguage::awake() {
    DataBase::LangJapanese = engine::SystemLanguage::isJapanese();
    engine::Log::info(DataBase::LangJapanese ? "Jap" : "Eng");
}
