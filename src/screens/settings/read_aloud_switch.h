#pragma once
// ReadAloudSwitch: the settings' "read words aloud when made" switch, on an
// on/off slider of the same object. It shows the stored choice at its first
// frame without firing and stores every change at once. Hidden when speech
// is unavailable, since the choice could do nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Slider;
}

class ReadAloudSwitch : public engine::Component {
public:
    engine::ObjectHandle row;  // hidden with the switch when there is no speech

protected:
    void start() override;
};
