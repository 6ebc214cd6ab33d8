#pragma once
// DataBase: the one record of state shared by every screen. Static fields
// only; initial values apply once, on first use, and are never restored as a
// whole. Nothing here is stored by itself: SaveDataBase copies the persistent
// fields to and from the preference store.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/word_records.h"

class DataBase {
public:
    // Process-wide, never reset.
    static inline int32_t MAXSTAGE = 40;
    static inline int32_t playLevel = 1;
    static inline int32_t openLevel = 1;
    static inline int32_t RecordWord = 0;
    static inline bool NewWordBook = false;
    static inline float AdRate = 0.5f;
    static inline bool AdRewordOK = false;
    static inline bool AdRealTest = true;
    static inline bool LangJapanese = true;
    static inline std::array<int32_t, 50> level_star{};

    // Hand-over pairs: *Flg asks for a gain to be counted, *Now is true while its text shows.
    static inline bool bScoreOutputFlg = false;
    static inline bool bScoreOutputNow = false;
    static inline int32_t score_count = 0;
    static inline bool bRescueOutputFlg = false;
    static inline bool bRescueOutputNow = false;
    static inline int32_t rescue_count = 0;
    static inline bool bMovesOutputFlg = false;
    static inline bool bMovesOutputNow = false;
    static inline bool bGameClearFlg = false;
    static inline bool bGameClearEnd = false;
    static inline bool bGameAdStop = false;
    static inline bool bGamePause = false;

    // The word book as last loaded, and the words made in the running stage.
    static inline std::vector<Word> WordDataList;
    static inline std::vector<int32_t> WordIDList;
    static inline std::vector<int32_t> WordIDAddList;
    static inline std::vector<std::string> WordStrAddList;
    static inline int32_t newword_count = 0;
    static inline int32_t BestScore = 0;
    static inline int32_t Word_item_id = 0;
    static inline bool Word_new_flg = false;
    static inline std::string SceneName;
    static inline bool GameMode_Easy = true;

    DataBase() = delete;
};
