/*
 * Runs one stage from loading to its end. Starting picks the stage's row or a review, turns the
 * layout into a board model, builds the backdrop tiles and blocks from it, then sets scenery,
 * texts and clock; a failure on the way goes through refuseStage, which leaves the stage ended.
 * From then on update steps a state machine on GameFlg once a frame, while DataBase::bGamePause
 * holds the clock and the falling blocks. The model and the objects built from it sit together in
 * PuzzleData, which most steps read.
 */
#include "stage/puzzle_main.h"

// Sections: stage start · board construction · frame step · popups and reloads

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "stage/animal_kinds.h"
#include "stage/board_placement.h"
#include "stage/ignore_words.h"
#include "stage/liner.h"
#include "stage/random_make.h"
#include "stage/stage_view.h"
#include "stage/stage_wiring.h"
#include "state/data_base.h"
#include "state/review_session.h"
#include "state/save_data_base.h"
#include "state/stage_layout.h"
#include "state/stage_table.h"
#include "state/texts.h"
#include "state/well_known_names.h"

PuzzleMain::PuzzleMain() = default;

PuzzleMain* PuzzleMain::find(engine::Engine& engine) {
    engine::GameObject* root = engine.find(names::kGameRoot, true);
    return root ? root->getComponent<PuzzleMain>() : nullptr;
}
PuzzleMain::~PuzzleMain() = default;

// ---- stage start --------------------------------------------------------------

// The language is set on creation, so the word assist's banner (made on its
// own creation, later in the scene) speaks it; the rest waits for every object
// of the scene to be in place.
void PuzzleMain::awake() {
    DataBase::LangJapanese = stage_view::systemLanguageIsJapanese();  // the player's choice, or the system's
    DataBase::SceneName = engine().scenes().activeScene().name();
}

void PuzzleMain::start() { startStage(); }

// The result is false in every case, so a caller can refuse and report failure in one return
// statement.
bool PuzzleMain::refuseStage(const std::string& why) {
    startError_ = why;
    // Without a model the board no longer counts as ready, which stops both the rest of startStage
    // and the work in update.
    PuzzleData.forgetModel();
    GameFlg = GameLoopFlg::PlayEnd;  // nothing runs
    engine::Log::error("stage " + std::to_string(DataBase::playLevel) + " cannot start: " + why);
    // The player is told in their language and given the way back; the reason stays in the log.
    auto& e = engine();
    StartWindow = e.find("StartWindow", true);
    if (auto* w = StartWindow.get()) w->setActive(true);
    if (auto* label = e.find("StageText", true)) stage_view::setLabel(*label, texts::get(TextId::StageUnreadable));
    if (auto* back = e.find("StartWindow/BackButton", true)) back->setActive(true);
    return false;
}

// The order matters. StatusData must exist before the board is made, because building it writes
// the animal kinds and counts there; the heights, the scenery and the start text in turn read
// sizes and counts that only a built board has set.
bool PuzzleMain::startStage() {
    InitScoreOutput();
    SaveDataBase::loadData();

    auto table = StageTable::load();
    if (!table) return refuseStage(table.error().text());
    csvDatas = table->rows();
    if (const ReviewStage* review = ReviewSession::current()) {
        // a review: its own board and moves, untimed, its words to find in place of missions
        StatusData = std::make_unique<StageStatus>(0, 0, 0, 0, review->hand, 0, 0, 0, 999, &engine());
        StatusData->ReviewGoal(static_cast<int>(review->words.size()));
        // A review carries its layout as text, so it skips the resource lookup and joins the
        // normal path at the parser.
        stageMakerFromText(review->layout, ReviewSession::kLayoutName);
    } else {
        auto row = table->row(DataBase::playLevel);
        if (!row) return refuseStage(row.error().text());
        StatusData = std::make_unique<StageStatus>(0, 0, 0, 0, row->hand, row->m_letter, row->m_score, row->timeflg,
                                                   row->time, &engine());
        stageMaker(StageLayout::pathFor(DataBase::playLevel));
    }
    // stageMaker returns nothing, so its failure shows only here; refuseStage has already told the
    // player by then.
    if (!PuzzleData.ready()) return false;

    StatusData->StatusUpdate();
    // The lowest row in play: with 10 rows of which 7 show, this is 3, and rows 0 to 2 start under
    // the ground.
    ActiveBlockHeight = rowLength - DefaultBlockHeight;
    UnderArrowHeight = rowLength - DefaultBlockHeight;

    CheckPotentialPuzzle();
    // The word assist writes its opening text on creation in both modes, so hard mode has to clear
    // it here.
    if (!DataBase::GameMode_Easy) stage_view::setLabel(engine(), "CanWordText", "");

    placeScenery();
    ignore_word = IgnoreWords::load();
    sqlDB = std::make_unique<StageDictionary>();
    writeStageText();

    btnFlg = ButtonFlg::NORMAL;
    EigoText.clear();
    DataBase::Word_item_id = 0;

    // This first call shows the clock before play begins, and also takes one frame's time off it.
    if (StatusData->timeflg)
        RemainTimerFunction();
    else if (auto* timer = RemainTimerText.get())
        stage_view::setLabel(*timer, "");
    return true;
}

void PuzzleMain::placeScenery() {
    auto& e = engine();
    UnderArrow = e.find("UnderArrow", true);
    GlassLine = e.find("GlassLine", true);
    ImgGround = e.find("ImgGround", true);
    BackPicture = e.find("BackPicture", true);

    if (auto* node = puzzleTransform.get()) {
        // The first column with a block sets first once, and each such column moves last on:
        // blocks in columns 2 to 5 give 2 and 5. With no block both stay -1, and fit then takes
        // the full width.
        int first = -1, last = -1;
        for (int x = 0; x < columnLength; ++x)
            for (int y = 0; y < rowLength; ++y)
                if (PuzzleData(x, y).get()) first = first < 0 ? x : first, last = x;
        BoardPlacement::fit(first, last, columnLength, DefaultBlockHeight).applyTo(*node);
    }

    const int level = DataBase::playLevel;
    // The cloud pictures stay for level 29 and up; levels up to 14 are green, 15 to 19 the park,
    // 20 to 28 snow.
    const char* glass = "StageIMG/cloud_glass";
    const char* ground = "StageIMG/cloud_jimen";
    const char* back = "StageIMG/cloud_stage02";
    if (level <= 14) {
        glass = "StageIMG/green_glass", ground = "StageIMG/green_jimen", back = "StageIMG/green_stage";
    } else if (level <= 19) {
        glass = "StageIMG/glass", ground = "StageIMG/park_jimen4", back = "StageIMG/park_sunset3";
    } else if (level <= 28) {
        glass = "StageIMG/snow_glass", ground = "StageIMG/snow_jimen", back = "StageIMG/snow_stage";
    }
    // The glass line starts one BlockSize lower for each row still under the ground, and the back
    // picture follows it 400 higher. The ground's height does not depend on the hidden rows.
    const float lineY = static_cast<float>(GlassLineHeight - BlockSize * UnderArrowHeight);
    if (auto* o = GlassLine.get()) {
        stage_view::setPicture(*o, glass);
        o->transform().setLocalPosition({0, lineY, -1});
    }
    if (auto* o = ImgGround.get()) {
        stage_view::setPicture(*o, ground);
        o->transform().setLocalPosition({0, static_cast<float>(ImgGroundHeight), -2});
    }
    if (auto* o = BackPicture.get()) {
        stage_view::setPicture(*o, back);
        o->transform().setLocalPosition({0, lineY + 400, 100});
    }
}

void PuzzleMain::writeStageText() {
    auto& e = engine();
    StartWindow = e.find("StartWindow", true);
    if (auto* w = StartWindow.get()) w->setActive(true);

    // buildBlocks counts the animals, so this text can be written only after the board is made.
    const int animals = StatusData->AnimalSum;
    std::string text = texts::format(TextId::StageLevel, {std::to_string(DataBase::playLevel)});
    text += "\r\n" + (animals == 1 ? texts::get(TextId::RescueOne)
                                   : texts::format(TextId::RescueMany, {std::to_string(animals)}));
    if (StatusData->timeflg)  // announced one second short
        text += "\r\n" + texts::format(TextId::TimeLimit, {std::to_string(StatusData->time - 1)});
    if (DataBase::playLevel == 1) text += "\r\n" + texts::get(TextId::TapToStart);
    if (const ReviewStage* review = ReviewSession::current()) {
        // A review throws away the text put together above and lists its title and one prompt for
        // each word instead.
        text = texts::get(TextId::ReviewTitle);
        for (const ReviewWord& w : review->words) text += "\r\n" + ReviewSession::prompt(w, DataBase::LangJapanese);
    }
    if (auto* label = e.find("StageText", true)) stage_view::setLabel(*label, text);
}

// ---- board construction -------------------------------------------------------

engine::Vec3 PuzzleMain::CellPosition(int x, int y) const {
    // integer divisions that drop the remainder, as the board has always been laid out
    const int px = x * BlockSize + BlockSize / 2 - (columnLength * BlockSize) / 2;
    // Rows count upwards, and row rowLength - DefaultBlockHeight stands at BlockGroundHeight. With
    // 10 rows of which 7 show, row 3 has offset 0, row 9 is six cells above it and row 0 three
    // cells below.
    const int py = BlockGroundHeight + (y + DefaultBlockHeight - rowLength) * BlockSize;
    return {static_cast<float>(px), static_cast<float>(py), 0};
}

// A template set on the stage wins over the registered one. The static empty template gives the
// returned reference something lasting to point at when neither exists.
const engine::Template& PuzzleMain::templateFor(const engine::Template& field, std::string_view registered) const {
    if (field) return field;
    static const engine::Template none;
    const engine::Template* found = engine().templates().find(registered);
    return found ? *found : none;
}

void PuzzleMain::stageMaker(const std::string& filename) {
    auto text = engine::Resources::loadText(filename);
    if (!text) {
        refuseStage(filename + ": the layout is missing");
        return;
    }
    stageMakerFromText(*text, filename);
}

void PuzzleMain::stageMakerFromText(const std::string& text, const std::string& filename) {
    auto layout = StageLayout::parse(text, filename);
    if (!layout) {
        refuseStage(layout.error().text());
        return;
    }
    auto& random = engine().random();
    auto model = BoardModel::fromLayout(layout.value(), [&random](int lo, int hi) { return random.between(lo, hi); },
                                        filename);
    if (!model) {
        refuseStage(model.error().text());
        return;
    }
    PuzzleData = StageBoard(std::move(model.value()));
    // Read back from PuzzleData because the local model has just been moved from. The reference
    // holds only while PuzzleData keeps its model.
    const BoardModel& board = *PuzzleData.model();

    textMessage = layout->lines();
    columnLength = layout->columnLength();
    rowLength = layout->rowLength();
    // At most 7 rows show. A shorter board shows whole, which leaves no hidden rows and a count of
    // 0 for the arrow.
    DefaultBlockHeight = std::min(rowLength, 7);
    stageData = Grid<std::string>(columnLength, rowLength);
    // Indexed (line, column) like the layout, while stageData above is (column, row). Mixing the
    // two up on a board that is not square makes Grid throw.
    textWords = Grid<std::string>(rowLength, columnLength);
    for (int r = 0; r < rowLength; ++r)
        for (int x = 0; x < columnLength; ++x) textWords(r, x) = layout->cell(r, x);
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y) {
            const BoardCell& c = board.cell(x, y);
            // Animals are written as "neko" and their slot, the names buildBlocks also gives their
            // objects.
            stageData(x, y) = c.isAnimal()   ? "neko" + std::to_string(c.slot)
                              : c.isLetter() ? board.text(c)
                                             : std::string();
        }

    // Tiles and blocks are placed through CellPosition, so the column and row counts and
    // DefaultBlockHeight must be set before this point.
    buildMasks();
    // letters were drawn while decoding; the animal kinds come after them
    const auto kinds = AnimalKinds::forLevel(DataBase::playLevel,
                                             [&random](int lo, int hi) { return random.between(lo, hi); });
    StatusData->AnimalTypeOK1 = static_cast<AnimalType>(kinds[0]);
    StatusData->AnimalTypeOK2 = static_cast<AnimalType>(kinds[1]);
    StatusData->AnimalTypeOK3 = static_cast<AnimalType>(kinds[2]);
    buildBlocks(kinds);
    // The model is asked for afresh because buildBlocks may have refused the stage and dropped it,
    // which would leave the reference taken earlier pointing at nothing.
    if (const BoardModel* built = PuzzleData.model()) DeathBlockHeight = built->DeathBlockHeight();  // unless refused meanwhile
}

void PuzzleMain::buildMasks() {
    const auto& tpl = templateFor(maskTemplate, "Mask");
    bool first = true;
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y) {
            if (!PuzzleData.model()->hasMask(x, y)) continue;
            engine::GameObject* mask = engine().instantiate(tpl, puzzleTransform.get(), CellPosition(x, y));
            if (!mask) return;  // no template: logged by the engine
            // All tiles come from one template, so the scale of the first is recorded for the lot.
            if (first) maskScale_ = mask->transform().localScale();
            first = false;
            mask->setName("Mask");
            PuzzleData.placeMask(x, y, *mask);
        }
}

// Gives null when nothing could be created or the new object carries no BlockData. In the second
// case the object is destroyed, so no stray piece stays on the board.
BlockData* PuzzleMain::makeBlock(engine::Vec3 position) {
    engine::GameObject* object =
        engine().instantiate(templateFor(blockTemplate, "Block"), puzzleTransform.get(), position);
    BlockData* block = object ? object->getComponent<BlockData>() : nullptr;
    if (!block) {
        if (object) object->destroy();
        return nullptr;
    }
    return block;
}

void PuzzleMain::buildBlocks(const std::array<int32_t, 3>& kinds) {
    std::vector<engine::Sprite> pictures;
    bool haveScale = false;
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y) {
            const BoardCell& c = PuzzleData.model()->cell(x, y);
            if (c.empty()) continue;
            BlockData* block = makeBlock(CellPosition(x, y));
            if (!block) {
                // Refusing drops the model this loop reads, so the loop must end at once and not
                // go on to the next cell.
                refuseStage("the block template makes no block with BlockData");
                return;
            }
            PuzzleData.placeBlock(x, y, *block);
            // Scale and pictures are read once, from the first block, as all blocks share a
            // template.
            if (!haveScale) {
                blockScale_ = block->transform().localScale();
                pictures = block->Sprites;
                haveScale = true;
            }
            if (c.isAnimal()) {
                const std::string name = "neko" + std::to_string(c.slot);
                block->setup(BlockType::Animal, name, false, x, y);
                // Slots run from 1 to 3, the array from 0 to 2.
                block->setAnimalInt(kinds[static_cast<size_t>(c.slot - 1)]);
                block->gameObject().setName(name);
                // The reference selects the counter of the animal's own slot. AnimalSum keeps the
                // total, which update compares with 0 to find the stage won.
                int& count = c.slot == 1 ? StatusData->Animal1 : c.slot == 2 ? StatusData->Animal2 : StatusData->Animal3;
                count += 1;
                StatusData->AnimalSum += 1;
            } else {
                block->setup(BlockType::ALPHABET, PuzzleData.model()->text(c), false, x, y);
                block->gameObject().setName("Block");
            }
        }
    // A board without blocks yielded no pictures above, so the icons take theirs from the
    // template.
    if (!haveScale) pictures = stage_wiring::blockTemplatePictures(engine(), templateFor(blockTemplate, "Block"));
    const char* icons[] = {"AnimalItem1", "AnimalItem2", "AnimalItem3"};
    for (size_t i = 0; i < 3; ++i) {
        // A negative kind turns into a huge number here, so the single test below rejects it
        // together with kinds past the last picture.
        const auto kind = static_cast<size_t>(kinds[i]);
        if (kind >= pictures.size()) continue;
        if (auto* icon = engine().find(icons[i], true)) stage_view::setSprite(*icon, pictures[kind]);
    }
}

// ---- frame step ---------------------------------------------------------------

void PuzzleMain::update() {
    // Only bGameAdStop stops scaled time. In an ordinary pause time runs on, so the clock and the
    // board have to be held one by one below.
    engine().time().setTimeScale(DataBase::bGameAdStop ? 0.0f : 1.0f);
    if (!PuzzleData.ready() || !StatusData) return;  // a refused stage runs nothing

    // A paused stage (pause or how-to-play popup, the offer) holds its clock and its board.
    const bool paused = DataBase::bGamePause;
    holdBlocks(paused);
    // A tap that begins on an ad (closing it, say) is the ad's to its end: the stage never sees it.
    if (engine().input().pressedThisFrame()) tapOnAd_ = stage_wiring::pressOnAd(engine());
    // The clock runs in PlayNow alone, so the player loses no time while blocks break or fall.
    if (StatusData->timeflg && GameFlg == GameLoopFlg::PlayNow && !paused) RemainTimerFunction();
    ScoreFunction();

    if (auto* arrow = UnderArrow.get()) {
        if (UnderArrowHeight != 0)
            stage_view::setCaption(*arrow, std::to_string(UnderArrowHeight));
        else
            arrow->setActive(false);
    }

    switch (GameFlg) {
        case GameLoopFlg::StartInfo:
            // The start waits for the release, so the press of that tap is already past when
            // PlayNow begins and cannot select a block. tapOnAd_ still holds the verdict on that
            // press, however many frames ago it was.
            if (engine().input().releasedThisFrame() && !tapOnAd_) {
                if (auto* w = StartWindow.get()) w->setActive(false);
                GameFlg = GameLoopFlg::PlayNow;
                if (DataBase::playLevel == 1 && !ReviewSession::active() && popups.openHowToPlay)
                    popups.openHowToPlay(engine());
            }
            break;
        case GameLoopFlg::PlayNow:
            if (paused) break;  // the offer and the loss are decided in play only
            // The win is tested before moves and time, so rescuing the last animal with the last
            // move is a win.
            if (StatusData->AnimalSum == 0) {
                DataBase::bGameClearFlg = true;
                GameFlg = GameLoopFlg::PlayEnd;
            } else if (!bTransWindowFlg && (StatusData->Hand <= 0 || !(StatusData->currentTime > 0))) {
                // A last move spent on a word waits for its meaning to be read:
                // the offer (or the loss) over an open translation window would
                // catch the tap meant for its close button.
                if (Moves0AdFlg) {
                    // The flag is cleared so the offer comes once, and the pause keeps this state
                    // from deciding anything while it is open. If moves or time are still short
                    // after the pause, the next pass goes to the loss, unless the flag was raised
                    // again.
                    Moves0AdFlg = false;
                    DataBase::bGamePause = true;
                    if (popups.openOutOfMoves) popups.openOutOfMoves(gameObject());
                } else {
                    LosePopup();
                    GameFlg = GameLoopFlg::PlayEnd;
                }
            }
            touchStep();  // also in the frame that decided the stage
            break;
        // Called during a pause too, unlike the next two states, so any holding back has to happen
        // inside TranslateStep.
        case GameLoopFlg::Translate: TranslateStep(); break;
        case GameLoopFlg::BlockMove:
            if (!paused) BlockMoveStep();
            break;
        case GameLoopFlg::UndderArrow:
            if (!paused) UndderArrowStep();
            break;
        case GameLoopFlg::PlayBefore:
            // This state lasts one frame: the letters are recounted now, and the board takes taps
            // from the next frame on.
            CheckPotentialPuzzle();
            GameFlg = GameLoopFlg::PlayNow;
            break;
        case GameLoopFlg::PlayEnd:
        case GameLoopFlg::Pause: break;
    }
}

// Runs every frame with the current pause state, not just when it changes, so a block that joins
// the board during a pause is held as well and resuming needs no call of its own. It reaches only
// blocks in the grid, not tiles or scenery.
void PuzzleMain::holdBlocks(bool held) {
    for (int x = 0; x < columnLength; ++x)
        for (int y = 0; y < rowLength; ++y)
            if (BlockData* block = PuzzleData(x, y).get())
                if (Liner* liner = block->liner()) liner->held = held;
}

void PuzzleMain::touchStep() {
    auto& input = engine().input();
    if (!input.pressedThisFrame() || bTransWindowFlg || DataBase::bGamePause || tapOnAd_) return;
    if (stage_wiring::pressTakenByUi(engine())) return;  // a press on a button is not a press on the board
    // The press is in screen coordinates and the block lookup takes world ones, so without a main
    // camera the press is dropped.
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    BlockData* block = stage_wiring::blockAt(engine(), camera->screenToWorld(input.position()));
    if (block) TapBlockRule(*block);
}

// Takes one frame off the remaining time and rewrites the clock. startStage and update both check
// timeflg first, so an untimed stage does not run down here and lose by time.
void PuzzleMain::RemainTimerFunction() {
    float& t = StatusData->currentTime;
    t -= engine().time().deltaTime();
    // Stopping at 0 keeps the clock from showing negative figures; update takes 0 as time up.
    if (t <= 0) t = 0;
    // Fractions are dropped, not rounded: 125.7 seconds give 2 minutes and 5 seconds, shown as
    // 02:05.
    const int minutes = static_cast<int>(std::floor(t / 60));
    const int seconds = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    if (auto* timer = RemainTimerText.get()) stage_view::setLabel(*timer, text);
}

// ---- popups and reloads -------------------------------------------------------

void PuzzleMain::openPopup(const engine::Template& popup, std::string_view registered) {
    if (popups.openResultPopup) popups.openResultPopup(engine(), templateFor(popup, registered));
}

void PuzzleMain::WinPopup() {
    // In a review both outcomes lead to the review's own popup, and the stage's result popup stays
    // closed.
    if (ReviewSession::active()) return ReviewResultPopup(true);
    openPopup(winPopupTemplate, "WinPopup");
}
void PuzzleMain::LosePopup() {
    if (ReviewSession::active()) return ReviewResultPopup(false);
    openPopup(losePopupTemplate, "LosePopup");
}

void PuzzleMain::ReviewResultPopup(bool cleared) {
    // The outcome is reported before the popup opens. onDestroy calls finish(false) again when the
    // stage goes, so the code relies on this first outcome standing.
    ReviewSession::finish(cleared);
    // This popup has no template field on the stage; the empty one makes templateFor look up the
    // registered name.
    static const engine::Template none;
    openPopup(none, "ReviewResultPopup");
}

// Leaving a review in any way (the pause menu, a scene change) ends it: words not found go back.
void PuzzleMain::onDestroy() { ReviewSession::finish(false); }

void PuzzleMain::ReloadButton() {
    auto& scenes = engine().scenes();
    // Loads the running scene again. The level is kept in DataBase::playLevel, outside the scene,
    // so the new stage reads it from there.
    scenes.loadScene(scenes.activeScene().buildIndex());
}

void PuzzleMain::NextButton() {
    // The level must change before the reload, since the new stage reads it as it starts. Level 10
    // leads to 11, and 11 wraps round to 1.
    DataBase::playLevel += 1;
    if (DataBase::playLevel > 11) DataBase::playLevel = 1;
    ReloadButton();
}
