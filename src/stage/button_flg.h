#pragma once
// States of the word button (PuzzleMain::btnFlg).
#include <cstdint>

enum class ButtonFlg : int32_t {
    NORMAL = 1,   // no letters selected
    PRESSED = 2,  // letters selected that spell no valid word
    EIGO = 3,     // the selection spells a valid word
};

const char* buttonFlgName(ButtonFlg flg);
