#pragma once
// RemainTimer: a stand-alone count-down label, "mm:ss:mmm", counting game time
// from gameTime down to zero.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class RemainTimer : public engine::Component {
public:
    float gameTime = 20;  // seconds
    engine::ObjectHandle uiText;  // its own label's object
    float currentTime = 0;

    static std::string Format(float seconds);

protected:
    void awake() override;
    void update() override;
};
