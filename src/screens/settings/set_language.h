#pragma once
// SetLanguage: on creation the texts follow the player's language (their
// choice in the settings, or the system's): DataBase::LangJapanese is set and
// "Jap" or "Eng" is logged. Each scene holding it sets it afresh.
#include "engine/core/component.h"

class SetLanguage : public engine::Component {
protected:
    void awake() override;
};
