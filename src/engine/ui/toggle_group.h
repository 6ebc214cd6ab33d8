#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false (the
// default) also at least one, once the group starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool anyTogglesOn() const;
    // The toggles that are on, in the order they joined (at most one after a switch).
    std::vector<Toggle*> activeToggles() const;
    Toggle* firstActiveToggle() const;
    std::vector<Toggle*> toggles() const;
    void setAllTogglesOff(bool notify = true);

    // Toggle::setGroup calls these.
    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Switches every other toggle off: `toggle` has just come on.
    void notifyToggleOn(Toggle& toggle, bool notify);

protected:
    void start() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
