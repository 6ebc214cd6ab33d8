/*
 * Copies static fields of DataBase into one JSON object, each under its own C++ name, so a script
 * can read the global state at that moment. Nothing is written back, and a new field shows up only
 * once it gets an entry here.
 */
#include "app/data_base_json.h"

#include "state/data_base.h"

Json dataBaseJson() {
    Json words = Json::array();
    // Starting from an explicit array makes an empty list come out as [] and not null; the order
    // of the list is kept.
    for (const auto& w : DataBase::WordDataList) words.push_back(w);
    // The library builds an object here only because each entry is a pair that starts with a
    // string; one entry of another shape would turn the whole result into an array.
    return Json{
        {"MAXSTAGE", DataBase::MAXSTAGE},
        {"playLevel", DataBase::playLevel},
        {"openLevel", DataBase::openLevel},
        {"RecordWord", DataBase::RecordWord},
        {"NewWordBook", DataBase::NewWordBook},
        {"AdRate", DataBase::AdRate},
        {"AdRewordOK", DataBase::AdRewordOK},
        {"AdRealTest", DataBase::AdRealTest},
        {"LangJapanese", DataBase::LangJapanese},
        {"level_star", DataBase::level_star},
        {"bScoreOutputFlg", DataBase::bScoreOutputFlg},
        {"bScoreOutputNow", DataBase::bScoreOutputNow},
        {"score_count", DataBase::score_count},
        {"bRescueOutputFlg", DataBase::bRescueOutputFlg},
        {"bRescueOutputNow", DataBase::bRescueOutputNow},
        {"rescue_count", DataBase::rescue_count},
        {"bMovesOutputFlg", DataBase::bMovesOutputFlg},
        {"bMovesOutputNow", DataBase::bMovesOutputNow},
        {"bGameClearFlg", DataBase::bGameClearFlg},
        {"bGameClearEnd", DataBase::bGameClearEnd},
        {"bGameAdStop", DataBase::bGameAdStop},
        {"bGamePause", DataBase::bGamePause},
        {"WordDataList", words},
        {"WordIDList", DataBase::WordIDList},
        {"WordIDAddList", DataBase::WordIDAddList},
        {"WordStrAddList", DataBase::WordStrAddList},
        {"newword_count", DataBase::newword_count},
        {"BestScore", DataBase::BestScore},
        {"Word_item_id", DataBase::Word_item_id},
        {"Word_new_flg", DataBase::Word_new_flg},
        {"SceneName", DataBase::SceneName},
        {"GameMode_Easy", DataBase::GameMode_Easy},
    };
}
