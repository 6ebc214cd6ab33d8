#pragma once
// Ready-made controllers for the game's screens.
//
//   popup()    "Open" (the default): grows from scale 0 to 1 with a slight
//              overshoot in 0.3 s, then holds at 1, staying in "Open" while
//              the popup is open; "Close": shrinks to 0 in 0.2 s and holds.
//              Triggers "Open" and "Close" switch from any state.
//   star()     "Dark" (the default: the image tinted `dark`) and "Lit": on the
//              trigger "StarTrigger" it lights up to white with a scale punch
//              to 1.4 and back in 0.4 s, and stays lit.
//   numbered() "Idle" (the default, writes nothing) and "Animation1",
//              "Animation2", ... playing the given clips, each holding its end.
//   appearClip() a clip for a staggered appearance: object i of `paths`
//              (child paths below the animator, "" itself) stays at scale 0
//              until delay + i x step seconds, then pops to 1 in 0.3 s. Give
//              such clips to numbered() for the "AnimationN" states.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/vec2.h"
#include "engine/render/color.h"

namespace engine {

class AnimatorPresets {
public:
    static std::shared_ptr<const AnimatorController> popup();
    static std::shared_ptr<const AnimatorController> star(Color dark = {0.35f, 0.35f, 0.35f, 1});
    static std::shared_ptr<const AnimatorController> numbered(std::vector<AnimationClip> clips);

    static AnimationClip appearClip(const std::vector<std::string>& paths, float delay, float step = 0);
    // Adds the pop-in of one object to a clip, from `delay` on.
    static void addAppear(AnimationClip& clip, std::string path, float delay);
};

}  // namespace engine
