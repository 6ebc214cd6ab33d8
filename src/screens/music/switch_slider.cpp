/*
 * Drives a stored switch from a slider: each change is applied, stored, sent for flushing and then
 * mirrored on the button. The button flips instead of taking a value, so one change here must lead
 * to exactly one ToggleSprite call.
 */
#include "screens/music/switch_slider.h"

#include "engine/core/engine.h"
#include "screens/music/music_switches.h"
#include "screens/music/switch_button.h"
#include "state/settings_flush.h"

namespace Brisel {

void SwitchSlider::start() {
    m_slider = getComponent<engine::Slider>();
    m_button = engine().find(buttonPath_);
    if (!m_slider) return;
    // Showing the stored value is no change by the player: it must not flip the button.
    m_slider->setValueWithoutNotify(static_cast<float>(music_switches::stored(storeKey_, 0)));
    // The listener holds a handle, so a change that arrives after this component is gone does
    // nothing.
    m_slider->onValueChanged().add([self = engine::Handle<SwitchSlider>(this)](float) {
        if (self) self->switchToSliderValue();
    });
}

void SwitchSlider::switchToSliderValue() {
    if (!m_slider) return;
    const float value = m_slider->value();
    apply(value);
    // The cast drops fractions, so 0.6 would be stored as 0; this is why the slider must use whole
    // numbers.
    music_switches::store(storeKey_, static_cast<int>(value));
    SettingsFlush::request(engine());
    if (engine::GameObject* button = m_button.get())
        if (auto* toggle = button->getComponent<SwitchButton>()) toggle->ToggleSprite();
}

}  // namespace Brisel
