#pragma once
// StartGamePopupController: fills the play popup on creation for
// DataBase::playLevel: the headline, the stored best score, the three
// missions (the clear, the letter and score missions from the stage list,
// shown as written there) and the level's stars.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "state/csv_reader.h"

namespace engine {
class Text;
}

class StartGamePopupController : public engine::Component {
public:
    static constexpr const char* kStageList = "CSV/StageListData";
    static constexpr int kLetterColumn = 6;  // m_letter
    static constexpr int kScoreColumn = 7;   // m_score

    engine::Handle<engine::Text> HeadlineText;
    engine::Handle<engine::Text> BestScoreText;
    engine::Handle<engine::Text> Mission1Text;
    engine::Handle<engine::Text> Mission2Text;
    engine::Handle<engine::Text> Mission3Text;
    engine::ObjectHandle Star1Obj;
    engine::ObjectHandle Star2Obj;
    engine::ObjectHandle Star3Obj;
    CSVReader::Rows csvDatas;  // the stage list; row n is level n, row 0 the header

protected:
    void awake() override;

private:
    void fillMissions(int level);
};
