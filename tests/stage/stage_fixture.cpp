/*
 * Gives every stage test a small world of its own and the means to play in it. The constructor
 * writes a stage list, six boards, a refused-word list and an SQLite dictionary into a private
 * folder, points the engine's resources and preferences there, and resets the static game state
 * that tests share. A test then calls load, which must come before anything that uses the stage.
 * The remaining helpers inject touches or call the stage directly and step frames, so the game
 * advances only as far as a test asks.
 */
#include "stage_fixture.h"

#include <sqlite3.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/test_clock.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_language.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "popups/popup.h"
#include "scenes/game_scene.h"
#include "popups/popup_opener.h"
#include "stage/stage_view.h"
#include "state/data_base.h"
#include "state/well_known_names.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;

namespace stage_test {

namespace {

// Stage list: moves, letter mission, score mission, time flag, time.
constexpr const char* kStageList =
    "level,neko_sum,neko1,neko2,neko3,hand,m_letter,m_score,timeflg,time\r\n"
    "1,1,1,0,0,5,3,1000,0,60\r\n"   // the whole road: words, a rise, a rescue, the win
    "2,1,1,0,0,5,3,1000,1,3\r\n"    // timed: 3 s
    "3,2,2,0,0,1,3,1000,0,60\r\n"   // one move: a word, a rescue, then the offer
    "4,1,1,0,0,9,5,5000,0,60\r\n"   // a full board for the selection rules
    "5,1,1,0,0,5,3,1000,0,60\r\n"   // its layout is malformed
    "6,1,1,0,0,5,3,1000,0,60\r\n";  // C A T S for the word assist

// Three columns, one row under ground: CAT clears the top row so the board
// rises; DOG then lets the cat down into the rescue row.
constexpr const char* kLevel1 =
    "C,A,T,\n*,+,+,\n+,+,+,\n+,+,+,\n+,+,+,\n+,+,+,\n+,+,+,\nD,O,G,";
// The first line is the top row: with three lines C, A, T are row 2, the animal * stands at (0,
// 1), + marks empty cells, and D, O, G are row 0.
constexpr const char* kLevel2 = "C,A,T,\n*,+,+,\nD,O,G,";
// CAT drops the left cat two rows into the rescue row; the right one stays.
constexpr const char* kLevel3 = "C,A,T,\n*,+,*,\n+,D,O,\n+,G,G,";
// Eight lines of seven cells put C at (0, 7) and the Z row at row 0, under ground. No fixture word
// contains Q or Z, so the lower rows add letters but no words.
constexpr const char* kLevel4 =
    "C,A,T,S,H,*,X,\n"
    "D,O,G,T,O,M,S,\n"
    "N,A,S,A,E,E,Q,\n"
    "B,A,D,E,G,S,T,\n"
    "Q,Q,Q,Q,Q,Q,Q,\n"
    "Q,Q,Q,Q,Q,Q,Q,\n"
    "Q,Q,Q,Q,Q,Q,Q,\n"
    "Z,Z,Z,Z,Z,Z,Z,";
constexpr const char* kLevel5 = "C,A,T,\n*,+,+,\n";  // a line break after the last row
constexpr const char* kLevel6 = "C,A,T,S,\n*,+,+,+,";

void makeDictionary(const fs::path& file, const std::vector<Entry>& words) {
    // An older file would already contain the items table and its ids, so creating the table and
    // inserting the words would fail.
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE items(item_id INTEGER PRIMARY KEY, word TEXT, mean TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?)", -1, &insert, nullptr);
    for (const auto& w : words) {
        sqlite3_bind_int(insert, 1, w.id);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, and -1 makes it read up to
        // the terminating zero.
        sqlite3_bind_text(insert, 2, w.word.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, w.mean.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // The statement must be reset before it can be bound and run again. Old bindings survive a
        // reset, but all three are overwritten for the next word.
        sqlite3_reset(insert);
    }
    // The statement has to be finalized first; sqlite3_close refuses to close a connection that
    // still has one open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. "cat" and "Cat", and the two "dog" entries, are separate rows on purpose of choice: a
// lookup has to settle on one id.
const std::vector<Entry>& fixtureWords() {
    static const std::vector<Entry> words = {
        {1, "cat", "猫"},       {2, "Cat", "キャット"}, {3, "cats", "catの複数形"}, {4, "catch", "捕まえる"},
        {5, "cat's", "猫の"},   {6, "cat-nap", "うたた寝"}, {7, "cat 5", "カテゴリー5"}, {8, "CATV", "有線テレビ"},
        {10, "dog", "犬"},      {11, "dog", "犬(動)"},   {12, "Tom", "トム"},         {13, "NASA", "航空宇宙局"},
        {14, "sat", "sitの過去形"}, {15, "a", "一つの"}, {16, "act", "行為"},        {17, "at", "～で"},
        {30, "bad", "悪い"},    {31, "bade", "bidの過去形"}, {32, "bag", "袋"},      {33, "bags", "bagの複数形"},
        {34, "bat", "バット"},  {35, "bate", "弱める"},  {36, "bats", "batの複数形"}, {37, "bas", "バス"},
        {38, "base", "基地"},   {39, "based", "基づいた"}, {40, "bast", "靭皮"},     {41, "baste", "たれをかける"},
    };
    return words;
}

StageFixture::StageFixture() {
    engine::Log::setEcho(false);
    engine::Log::clear();
    base = test_support::ownFolder("stage_test");
    // Clears what an earlier test left behind, preferences included, since those are stored below
    // this folder too.
    fs::remove_all(base);
    overlay = base / "resources";
    dataDir = base / "data";
    fs::create_directories(overlay / "CSV");
    fs::create_directories(dataDir);

    writeResource("CSV/StageListData", kStageList);
    writeResource("CSV/stage1", kLevel1);
    writeResource("CSV/stage2", kLevel2);
    writeResource("CSV/stage3", kLevel3);
    writeResource("CSV/stage4", kLevel4);
    writeResource("CSV/stage5", kLevel5);
    writeResource("CSV/stage6", kLevel6);
    writeResource("ignore_word", "sat\r\n");
    writeDictionary(fixtureWords());

    auto roots = engine::Resources::defaultRoots();
    // The overlay stands in front of the default roots, so the tests see the fixture's levels and
    // words while the default roots remain available behind it.
    roots.insert(roots.begin(), overlay);
    engine::Resources::setRoots(roots);
    engine::DataFolders::setWritable(dataDir);
    engine::Prefs::open(dataDir / "prefs.sqlite3");
    engine::SystemLanguage::setOverride("en");

    // These members are static and keep their values from test to test, so each fixture puts them
    // back to a known start.
    DataBase::playLevel = 1;
    DataBase::openLevel = 1;
    DataBase::level_star.fill(0);
    DataBase::GameMode_Easy = true;
    DataBase::LangJapanese = false;
    DataBase::RecordWord = 0;
    DataBase::NewWordBook = false;
    DataBase::AdRewordOK = false;

    // The clock is fixed, so wall-clock behaviour does not depend on when the tests run. Tests may
    // cast engine.clock() to TestClock because of this line.
    engine.useTestClock().setLocal(2024, 5, 1, 12, 30);
    registerGameScenes(engine);
}

// Preferences, resource roots and the language override are global settings and would leak into
// later tests. The folder itself stays on disk until the next constructor clears it.
StageFixture::~StageFixture() {
    engine::Prefs::reset();
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    engine::SystemLanguage::setOverride(std::nullopt);
}

void StageFixture::writeResource(const std::string& path, const std::string& text) {
    // The path is given without an extension: "CSV/stage1" becomes stage1.csv and "ignore_word"
    // becomes ignore_word.txt. rfind with position 0 matches only at the start of the path.
    fs::path file = overlay / (path + (path.rfind("CSV/", 0) == 0 ? ".csv" : ".txt"));
    fs::create_directories(file.parent_path());
    // Binary mode keeps the \r\n line ends as written. The temporary stream closes at the end of
    // the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
}

// Replaces the whole dictionary; fixture words that are not passed again are gone.
void StageFixture::writeDictionary(const std::vector<Entry>& words) { makeDictionary(overlay / "ejdict.sqlite3", words); }

void StageFixture::load(int level) {
    // The level has to be chosen before the scene is loaded.
    DataBase::playLevel = level;
    engine.scenes().loadScene(names::kGameScene);
    step();  // the load happens at the end of this frame
    step();  // the stage starts at the beginning of the next
}

PuzzleMain& StageFixture::stage() {
    // The stage is looked up on each call, so the result follows a reload; a reference kept from
    // before a load must not be used after it.
    PuzzleMain* stage = PuzzleMain::find(engine);
    if (!stage) throw std::logic_error("no GameRoot: load a level first");
    return *stage;
}

std::string StageFixture::label(const std::string& name) {
    engine::GameObject* o = find(name);
    // A missing object yields text such as "<no EigoButton>", so a test that expects an empty
    // caption cannot pass because the button is absent.
    return o ? stage_view::captionText(*o) : "<no " + name + ">";
}

bool StageFixture::stepUntil(const std::function<bool()>& pred, double maxSeconds) {
    // The quotient is cut to whole frames: at 0.02 s a frame, 2 s allow 100 steps. The predicate
    // runs before each step and once after the last, so even a limit of 0 gives it one call.
    const int frames = static_cast<int>(maxSeconds / engine.frameSeconds());
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        step();
    }
    return pred();
}

void StageFixture::releaseTouch() {
    // Press and release get a frame each, at a pixel near the screen's corner.
    engine.input().injectPress(10, 10);
    step();
    engine.input().injectRelease(10, 10);
    step();
}

void StageFixture::tapCell(int x, int y) {
    PuzzleMain& s = stage();
    engine::Vec3 world;
    // The bounds are tested before the cell is read, so coordinates such as (9, 3) are allowed. A
    // block is tapped where it is now, even in mid-fall; an empty or outside cell is tapped at its
    // computed place.
    if (BlockData* b = s.PuzzleData.contains(x, y) ? block(x, y) : nullptr)
        world = b->transform().position();
    else
        world = s.puzzleTransform->transform().transformPoint(s.CellPosition(x, y));
    const engine::Vec2 pixel = engine::Camera::main(engine)->worldToScreen(world);
    // The release waits for the next frame, so the game sees the finger down and then up. One tap
    // therefore costs two frames.
    engine.input().injectPress(pixel.x, pixel.y);
    step();
    engine.input().injectRelease(pixel.x, pixel.y);
    step();
}

void StageFixture::tapCells(const std::vector<std::pair<int, int>>& cells) {
    // The order matters: it is the order of the letters in the word, and a cell repeated right
    // after itself is taken back.
    for (auto [x, y] : cells) tapCell(x, y);
}

void StageFixture::pressWord() {
    // The button's handler is called directly, without a touch; the step then lets the stage act
    // on it.
    stage().PressEigoButton();
    step();
}

void StageFixture::closeTranslation() {
    // Without a window, or without a popup on it, nothing is closed, but the frame is stepped all
    // the same.
    if (engine::GameObject* window = engine.find(Brisel::PopupOpener::kWindowName))
        if (auto* popup = window->getComponent<Brisel::Popup>()) popup->Close2();
    step();
}

bool StageFixture::settle() {
    // Returns false if the stage is not back in PlayNow within the default time, so callers need
    // to check the result.
    return stepUntil([this] { return stage().GameFlg == GameLoopFlg::PlayNow; });
}

std::string StageFixture::selectionLetters() {
    std::string s;
    for (auto& b : stage().PuzzleDataList)
        if (b) s += b->Alphabet;
    return s;
}

}  // namespace stage_test
