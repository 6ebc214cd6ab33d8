#pragma once
// The automation ops of the stage scene, answered as JSON:
//   {"op":"load","scene":"GameScenePortrait","level":N}  sets the level, loads
//        the scene and runs its first frame (the stage has started when it answers)
//   {"op":"touch","cell":[x,y]}  a tap on a board cell (x from 0 at the left,
//        y from 0 at the bottom), through the camera to screen pixels
//   {"op":"touch","screen":[px,py]}  a tap at a screen pixel
//        (both: press in one frame, release in the next)
//   {"op":"click","object":"NAME"}  the named button pressed as a player would:
//        a tap on its rectangle's centre through the interface events (whatever
//        lies on top there takes it, reported as "hit"), or its onClick when it
//        has no rectangle on a canvas
//   {"op":"state"}  the stage: loop and button states, the word, the counters,
//        the board, the hand-over flags, the open popups, the word assist text
//   {"op":"find","object":"NAME"}  active flag, text and local position
#include "app/script_runner.h"

namespace engine {
class Engine;
}

void addStageOps(ScriptRunner& runner, engine::Engine& engine);
