/*
 * Clears the shared pause flag even when Transition::LoadLevel ignores the request because a
 * change is running.
 */
#include "popups/scene_transition.h"

#include "popups/transition.h"
#include "state/data_base.h"

namespace Brisel {

void SceneTransition::PerformTransition() {
    DataBase::bGamePause = false;
    Transition::LoadLevel(engine(), scene, duration, color);
}

}  // namespace Brisel
