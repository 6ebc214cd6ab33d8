#pragma once
// LevelController: one level button's state, shown once on creation from the
// stored progress: the level to play next (NowObj), a cleared level (OoenObj)
// or a locked one (LockObj). AnimalObj is always hidden. The scene makes the
// lock take the presses of a locked button, so levels are played in order.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class LevelController : public engine::Component {
public:
    int32_t Level = 1;  // the button's level, 1-based
    engine::ObjectHandle NowObj;
    engine::ObjectHandle OoenObj;
    engine::ObjectHandle LockObj;
    engine::ObjectHandle AnimalObj;

protected:
    void awake() override;
};
