/*
 * Loads the progress first, then compares it with Level so that just one state applies: with open
 * level 5, button 4 shows OoenObj, button 5 NowObj and button 6 LockObj.
 */
#include "screens/level_select/level_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "state/data_base.h"
#include "state/save_data_base.h"

namespace {

void show(engine::ObjectHandle& object, bool visible) {
    if (auto* o = object.get()) o->setActive(visible);
}

}  // namespace

void LevelController::awake() {
    SaveDataBase::loadData();
    const int32_t open = DataBase::openLevel;
    engine::Log::info("complete;" + std::to_string(open));
    show(NowObj, Level == open);
    show(OoenObj, Level < open);
    show(LockObj, Level > open);
    show(AnimalObj, false);
}
