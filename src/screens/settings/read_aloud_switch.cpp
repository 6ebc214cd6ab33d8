/*
 * Links the slider to the stored choice in one pass at start: show the value first, then listen
 * for changes.
 */
#include "screens/settings/read_aloud_switch.h"

#include "engine/core/game_object.h"
#include "engine/store/prefs.h"
#include "engine/ui/slider.h"
#include "screens/word_book/speech.h"

void ReadAloudSwitch::start() {
    if (!Speech::available()) {
        if (auto* r = row.get()) r->setActive(false);
        return;
    }
    auto* slider = gameObject().getComponent<engine::Slider>();
    if (!slider) return;
    slider->setValueWithoutNotify(Speech::readAloud() ? 1.0f : 0.0f);
    slider->onValueChanged().add([](float value) {
        // The slider gives a float; 0.5 and above counts as on.
        Speech::setReadAloud(value >= 0.5f);
        engine::Prefs::store().flush();
    });
}
