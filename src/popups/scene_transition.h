#pragma once
// SceneTransition: on a button that changes scene. Each button names its
// target scene and the fade's duration and colour in the scene data.
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace Brisel {

class SceneTransition : public engine::Component {
public:
    std::string scene = "<Insert scene name>";
    float duration = 1.0f;  // the whole fade, in and out
    engine::Color color = engine::Color::black();

    // Lets a paused stage run again, then starts the faded change of scene.
    void PerformTransition();
};

}  // namespace Brisel
