/*
 * Applies the one-on rule to a list of handles to toggles. Loops go through toggles(), which skips
 * destroyed ones and returns a copy, so a listener can join or leave the group without disturbing
 * the list being walked. Toggle::set calls notifyToggleOn after a switch on, and start settles the
 * state the scene came with.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const auto& h : toggles_)
        if (Toggle* t = h.get()) live.push_back(t);
    return live;
}

bool ToggleGroup::anyTogglesOn() const { return firstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::firstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff_;
    // Under the rule the last toggle on would refuse set(false), so the rule is lifted for the
    // loop and put back after it.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) t->set(false, notify);
    allowSwitchOff_ = keep;
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    for (const auto& h : toggles_)
        if (h.get() == &toggle) return;
    toggles_.push_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    // Handles of destroyed toggles are dropped in the same pass.
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return h.empty() || h.get() == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : toggles())
        if (t != &toggle && t->isOn()) {
            t->isOn_ = false;  // the group switches it off directly: the last-on rule does not apply
            t->showGraphic(false);
            if (notify) t->onValueChanged_.invoke(false);
        }
}

void ToggleGroup::start() {
    // Several on from the scene data: the first keeps it. None on: the first comes on.
    std::vector<Toggle*> on = activeToggles();
    if (!on.empty()) {
        notifyToggleOn(*on.front(), true);
    } else if (!allowSwitchOff_) {
        const std::vector<Toggle*> all = toggles();
        // This takes the normal setter, so listeners hear of it.
        if (!all.empty()) all.front()->setIsOn(true);
    }
}

}  // namespace engine
