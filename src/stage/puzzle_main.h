#pragma once
// PuzzleMain: the controller of one stage, on the scene object "GameRoot".
// It builds the board from the level's table row and layout, runs the stage
// loop (start window, play, break, settle, advance, recount, end) from its
// frame step, turns taps into a word judged against the dictionary, counts
// score, moves and stars, and opens the result popups.
//
// Sections of the implementation:
//   puzzle_main.cpp            stage start, board construction, frame step, popups, reload
//   puzzle_main_selection.cpp  tap rule, judgement, word button, colours
//   puzzle_main_board.cpp      break sequence, gravity, rescue, advance, drop, letter count
//   puzzle_main_score.cpp      per-stage reset and the score step
//
// Set with the scene (the scene builder fills these before the first frame):
// puzzleTransform, blockTemplate, maskTemplate, winPopupTemplate,
// losePopupTemplate, EigoButton, RemainTimerText and DeathBlockHeight (0).
// An empty template falls back to the registered template of the same role
// ("Block", "Mask", "WinPopup", "LosePopup"). Everything else is found by name.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/core/vec3.h"
#include "stage/block_data.h"
#include "stage/board_model.h"
#include "stage/button_flg.h"
#include "stage/game_loop_flg.h"
#include "stage/grid.h"
#include "stage/ignore_words.h"
#include "stage/popup_hooks.h"
#include "stage/stage_board.h"
#include "stage/stage_dictionary.h"
#include "stage/stage_status.h"

class PuzzleMain : public engine::Component {
public:
    int32_t BlockSize = 85;
    int32_t BlockGroundHeight = -200;
    int32_t GlassLineHeight = -240;
    engine::ObjectHandle GlassLine;
    int32_t ImgGroundHeight = -520;
    engine::ObjectHandle ImgGround;
    int32_t DefaultBlockHeight = 7;
    int32_t DeathBlockHeight = 0;  // the rescue row; rises by one per advance
    int32_t ActiveBlockHeight = 0;
    int32_t UnderArrowHeight = 0;
    engine::ObjectHandle puzzleTransform;
    engine::Template blockTemplate;
    engine::Template maskTemplate;
    StageBoard PuzzleData;  // the board: its model and its block and mask objects, (column, row)
    Grid<std::string> stageData;                  // (column, row)
    std::vector<std::string> textMessage;
    Grid<std::string> textWords;  // (line, column)
    int32_t rowLength = 0;
    int32_t columnLength = 0;
    std::array<int32_t, 26> can_alphabet{};
    std::string soundCancel;  // clip path of the cancel sound; nothing fills it
    engine::ObjectHandle EigoButton;
    std::string EigoText;
    std::string TransEigoText;
    ButtonFlg btnFlg = ButtonFlg::NORMAL;
    std::unique_ptr<StageStatus> StatusData;
    engine::ObjectHandle RemainTimerText;  // the object carrying the time label
    engine::ObjectHandle StartWindow;
    std::unique_ptr<StageDictionary> sqlDB;
    IgnoreWords::Set ignore_word;
    std::vector<engine::Handle<BlockData>> PuzzleDataList;  // the selection, in tap order
    GameLoopFlg GameFlg = GameLoopFlg::StartInfo;
    bool isRunning = true;
    engine::ObjectHandle UnderArrow;
    engine::ObjectHandle BackPicture;
    engine::Template winPopupTemplate;
    engine::Template losePopupTemplate;
    std::vector<std::vector<std::string>> csvDatas;
    bool bTransWindowFlg = false;  // the translation popup is open: board taps are ignored
    bool Moves0AdFlg = true;       // the out-of-moves offer is still to be made
    PopupHooks popups;             // set by the scene: how the stage opens its popups

    PuzzleMain();
    ~PuzzleMain() override;

    // ---- stage start ----
    void stageMaker(const std::string& filename);
    // The same on a layout already in memory (a review's board); filename names it in messages.
    void stageMakerFromText(const std::string& text, const std::string& filename);
    // The local position of a board cell under puzzleTransform.
    engine::Vec3 CellPosition(int x, int y) const;
    // Empty until the stage has started; the content error that refused it otherwise.
    const std::string& startError() const { return startError_; }
    bool boardReady() const { return PuzzleData.ready(); }
    const BoardModel* board() const { return PuzzleData.model(); }

    // ---- loop ----
    void RemainTimerFunction();
    void WinPopup();
    void LosePopup();
    // In a review, the clear and the loss end it and show its result instead.
    void ReviewResultPopup(bool cleared);
    void ReloadButton();
    void NextButton();

    // ---- selection ----
    // The tap rule for a block under a touch.
    void TapBlockRule(BlockData& block);
    bool EigoJudgement();
    void SelectEigoChange();
    void SelectAllCanceled();
    void ButtonColorChange(engine::GameObject* button);
    void PressEigoButton();

    // ---- breaking, falling, advance ----
    engine::Task BreakSequence(std::vector<engine::Handle<BlockData>> blocks);
    void TranslateStep();
    void BlockMoveStep();
    void UndderArrowStep();
    void SelectEigoDestroy();
    bool CheckBlockMove();
    bool DeathCat();
    bool CheckBlockSpace();
    bool UndderArrowCheck();
    void DropBlockButton();
    void CheckPotentialPuzzle();

    // ---- score ----
    static void InitScoreOutput();
    // The controller on "GameRoot" of the loaded scene (found even while
    // inactive), or null outside a stage.
    static PuzzleMain* find(engine::Engine& engine);
    void ScoreFunction();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;

private:
    bool startStage();
    bool refuseStage(const std::string& why);
    void placeScenery();
    void writeStageText();
    void buildMasks();
    void buildBlocks(const std::array<int32_t, 3>& kinds);
    // A block object under the board, not yet on a cell.
    BlockData* makeBlock(engine::Vec3 position);
    const engine::Template& templateFor(const engine::Template& field, std::string_view registered) const;
    void playClip(std::string_view path);
    void touchStep();
    // Stops (or lets go) every falling or rising block of the board.
    void holdBlocks(bool held);
    bool tapOnAd_ = false;  // the current tap began on an ad
    void openPopup(const engine::Template& popup, std::string_view registered);
    void showWord();

    std::string startError_;
    bool breakStarted_ = false;
    engine::Vec3 blockScale_ = engine::Vec3::one();  // the block template's scale
    engine::Vec3 maskScale_ = engine::Vec3::one();
};
