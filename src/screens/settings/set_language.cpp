/*
 * Copies the language choice into the global flag that other screens read for their texts.
 */
#include "screens/settings/set_language.h"

#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/language_choice.h"

void SetLanguage::awake() {
    DataBase::LangJapanese = LanguageChoice::japanese();
    engine::Log::info(DataBase::LangJapanese ? "Jap" : "Eng");
}
