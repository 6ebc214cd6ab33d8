/*
 * Gives the enumerators of two stage enums as text. Neither switch has a default, so a compiler
 * that warns about unhandled enumerators can point out a new one.
 */
#include "stage/button_flg.h"
#include "stage/game_loop_flg.h"

const char* gameLoopFlgName(GameLoopFlg flg) {
    switch (flg) {
        case GameLoopFlg::StartInfo: return "StartInfo";
        case GameLoopFlg::PlayNow: return "PlayNow";
        case GameLoopFlg::Translate: return "Translate";
        case GameLoopFlg::BlockMove: return "BlockMove";
        case GameLoopFlg::UndderArrow: return "UndderArrow";
        case GameLoopFlg::PlayBefore: return "PlayBefore";
        case GameLoopFlg::PlayEnd: return "PlayEnd";
        case GameLoopFlg::Pause: return "Pause";
    }
    // Reached by a value that matches no case above.
    return "?";
}

const char* buttonFlgName(ButtonFlg flg) {
    switch (flg) {
        case ButtonFlg::NORMAL: return "NORMAL";
        case ButtonFlg::PRESSED: return "PRESSED";
        case ButtonFlg::EIGO: return "EIGO";
    }
    return "?";
}
