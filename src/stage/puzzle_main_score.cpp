// PuzzleMain: the per-stage reset of the hand-over flags and the score step,
// which turns the stage's events into points, moves, stars and floating texts
// and paces the end of a won stage.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "stage/board_model.h"
#include "stage/puzzle_main.h"
#include "stage/stage_wiring.h"
#include "state/data_base.h"
#include "state/review_session.h"
#include "state/save_data_base.h"

void PuzzleMain::InitScoreOutput() {
    DataBase::bScoreOutputFlg = false;
    DataBase::bScoreOutputNow = false;
    DataBase::score_count = 0;
    DataBase::bRescueOutputFlg = false;
    DataBase::bRescueOutputNow = false;
    DataBase::rescue_count = 0;
    DataBase::bMovesOutputFlg = false;
    DataBase::bMovesOutputNow = false;
    DataBase::bGameClearFlg = false;
    DataBase::bGameClearEnd = false;
    DataBase::bGamePause = false;
    DataBase::bGameAdStop = false;
    DataBase::WordIDList.clear();
    DataBase::WordDataList.clear();
    DataBase::WordIDAddList.clear();
    DataBase::WordStrAddList.clear();
    DataBase::newword_count = 0;
    DataBase::BestScore = 0;
    DataBase::Word_item_id = 0;
    DataBase::Word_new_flg = false;
}

void PuzzleMain::ScoreFunction() {
    StageStatus& status = *StatusData;
    auto& texts = gameObject();

    // A: a word was submitted; every word costs one move
    if (DataBase::bScoreOutputFlg) {
        stage_wiring::scoreOutput(texts, DataBase::score_count);
        status.ScoreUpdate(BoardModel::wordPoints(DataBase::score_count));
        status.HandUpdate();
        status.StarCheck(EigoText);  // still the submitted word in this frame
        DataBase::score_count = 0;
        DataBase::bScoreOutputFlg = false;
    }
    // B: animals were rescued
    if (DataBase::bRescueOutputFlg) {
        stage_wiring::rescueOutput(texts, DataBase::rescue_count);
        status.ScoreUpdate(300 * DataBase::rescue_count);
        status.StarCheck(EigoText);
        DataBase::rescue_count = 0;
        DataBase::bRescueOutputFlg = false;
        playClip("SOUND/SE/Pretty_Kitten_Meow_1B_Synthesized_1648");
    }
    // C: the stage is cleared, once no word or rescue text is in flight
    if (DataBase::bGameClearFlg && !DataBase::bScoreOutputNow && !DataBase::bRescueOutputNow) {
        stage_wiring::gameClearOutput(texts);
        status.StarClearAdd();
        DataBase::bGameClearFlg = false;
        playClip("SOUND/SE/Magical");
    }
    // D: the moves bonus, raised half-way through the clear banner
    if (DataBase::bMovesOutputFlg) {
        if (status.Hand <= 0) {
            DataBase::bMovesOutputFlg = false;
            DataBase::bMovesOutputNow = true;
        } else {
            const int before = status.Score;
            stage_wiring::movesOutput(texts, status.Hand);
            status.ScoreUpdate(100 * status.Hand);
            status.StarCheck("");  // only the score mission can be met here
            stage_wiring::countScoreUp(texts, before, status);
            DataBase::bMovesOutputFlg = false;
            DataBase::bMovesOutputNow = true;
            playClip("SOUND/SE/Button");
        }
    }
    // E: the clear banner has ended: store the result, then show it
    if (DataBase::bGameClearEnd && ReviewSession::active()) {
        // a review keeps no level progress: its words were stored as they were found
        DataBase::bGameClearEnd = false;
        WinPopup();
        return;
    }
    if (DataBase::bGameClearEnd) {
        DataBase::BestScore = std::max(DataBase::BestScore, status.Score);
        const int index = DataBase::playLevel - 1;
        if (index >= 0 && index < static_cast<int>(DataBase::level_star.size())) {
            auto& stars = DataBase::level_star[static_cast<size_t>(index)];
            stars = std::max(stars, status.star);
        } else {
            engine::Log::error("level " + std::to_string(DataBase::playLevel) + " has no star slot; stars not kept");
        }
        if (!SaveDataBase::saveData()) engine::Log::error("the stage's result could not be stored");
        DataBase::bGameClearEnd = false;
        WinPopup();
    }
}
