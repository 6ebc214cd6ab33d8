#pragma once
// SetLanguage: on creation the texts follow the device's language:
// DataBase::LangJapanese is set when the system language is Japanese, and
// "Jap" or "Eng" is logged. Never stored: each scene holding it sets it afresh.
#include "engine/core/component.h"

class SetLanguage : public engine::Component {
protected:
    void awake() override;
};
