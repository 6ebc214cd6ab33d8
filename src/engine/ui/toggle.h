#pragma once
// An on/off switch. A click flips isOn; its graphic (the check mark) shows
// while on. In a ToggleGroup, switching one on switches the others off, and
// unless the group allows it the last one on cannot be switched off.
// onValueChanged fires with the new value whenever isOn really changes.
#include "engine/core/handle.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    Callbacks<bool>& onValueChanged() { return onValueChanged_; }

    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& event) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic(bool instant);

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
    Callbacks<bool> onValueChanged_;
};

}  // namespace engine
