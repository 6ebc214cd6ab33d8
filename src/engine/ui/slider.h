#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the
// track: the parent rectangle of the handle (or of the fill, or the slider's
// own). The fill stretches from the start to the value; the handle sits at it.
// With wholeNumbers the value is rounded to an integer (halves to even).
// onValueChanged fires whenever the value really changes.
#include "engine/core/handle.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }
    Callbacks<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* handle);

    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    void followPointer(const PointerEventData& event);
    RectTransform& track() const;
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    Callbacks<float> onValueChanged_;
};

}  // namespace engine
