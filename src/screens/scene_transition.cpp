/*
 * Clears the game pause before starting the scene change, so the next scene does not begin paused.
 */
#include "screens/scene_transition.h"

#include "screens/transition.h"
#include "state/data_base.h"

namespace Brisel {

void SceneTransition::PerformTransition() {
    DataBase::bGamePause = false;
    Transition::LoadLevel(engine(), scene, duration, color);
}

}  // namespace Brisel
