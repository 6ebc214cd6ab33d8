/*
 * Decides which language the screens use: a run's override first, then the stored choice, then the
 * system's language.
 */
#include "state/language_choice.h"

#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "state/data_base.h"

namespace LanguageChoice {

Choice stored() {
    const int value = engine::Prefs::store().getInt(kKey, 0);
    if (value == 1) return Choice::Japanese;
    if (value == 2) return Choice::English;
    // 0, an absent key and any unknown number all mean the system's language.
    return Choice::System;
}

void store(Choice choice) {
    engine::Prefs::store().setInt(kKey, static_cast<int>(choice));
    // Must follow the write, because japanese() reads the stored choice back.
    DataBase::LangJapanese = japanese();
}

bool japanese() {
    if (engine::SystemLanguage::overridden()) return engine::SystemLanguage::isJapanese();
    switch (stored()) {
        case Choice::Japanese: return true;
        case Choice::English: return false;
        case Choice::System: break;
    }
    return engine::SystemLanguage::isJapanese();
}

}  // namespace LanguageChoice
