#pragma once
// FirstStartDefaults: on creation, turns music and sound effects on where
// the player has never chosen ("music_on" / "sound_on" missing from the
// store); a stored choice is never overwritten. It belongs in the first scene,
// before the scene object "BackgroundMusic", so the player reads the defaults.
#include "engine/core/component.h"

namespace Brisel {

class FirstStartDefaults : public engine::Component {
protected:
    void awake() override;
};

}  // namespace Brisel
