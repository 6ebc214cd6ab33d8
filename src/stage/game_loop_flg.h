#pragma once
// States of the stage loop (PuzzleMain::GameFlg).
#include <cstdint>

enum class GameLoopFlg : int32_t {
    StartInfo = 0,    // the start window is shown; waiting for a touch
    PlayNow = 1,      // the player may select letters
    Translate = 2,    // a valid word was accepted; its blocks are breaking
    BlockMove = 3,    // blocks fall and fill gaps; rescued animals fade
    UndderArrow = 4,  // the board advances while its top row is empty
    PlayBefore = 5,   // the word assist is recounted
    PlayEnd = 6,      // the stage is over (won, lost, or refused to start)
    Pause = 7,        // declared only: pausing works through DataBase::bGamePause
};

// "PlayNow" etc., for logs and the automation state.
const char* gameLoopFlgName(GameLoopFlg flg);
