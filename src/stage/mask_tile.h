#pragma once
// MaskTile: the backdrop tile behind a board cell. On creation it shows its
// picture at 30% opacity, keeping the colour; it does nothing per frame.
#include "engine/core/component.h"

class MaskTile : public engine::Component {
public:
    static constexpr float kOpacity = 0.3f;

protected:
    void awake() override;
};
