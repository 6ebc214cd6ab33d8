// One level from its start window to the win popup: two words, a fall, the
// board's rise, a rescue, the clear sequence and the stored result.
#include <nlohmann/json.hpp>

#include "engine/platform/system_language.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "popups/popup.h"
#include "stage/liner.h"
#include "stage_fixture.h"
#include "state/data_base.h"

namespace stage_test {
namespace {

class StageRoadTest : public StageFixture {};

TEST_F(StageRoadTest, LevelFromStartWindowToStoredWin) {
    load(1);
    PuzzleMain& s = stage();
    ASSERT_TRUE(s.boardReady()) << s.startError();

    // start window, counters and the row under ground
    EXPECT_EQ(s.GameFlg, GameLoopFlg::StartInfo);
    EXPECT_TRUE(find("StartWindow")->activeSelf());
    EXPECT_EQ(label("StageText"), "Level 1\r\nLet's rescue 1 animal.\r\nTap the screen to start!");
    EXPECT_EQ(s.ActiveBlockHeight, 1);
    EXPECT_EQ(s.UnderArrowHeight, 1);
    EXPECT_EQ(label("UnderArrow"), "1");
    EXPECT_EQ(find("GlassLine")->transform().localPosition().y, -240 - 85);
    EXPECT_EQ(label("CatText"), "1 left");
    EXPECT_EQ(label("Text Moves Amount"), "5");
    EXPECT_EQ(label("TimeText"), "");  // untimed
    EXPECT_FLOAT_EQ(find("Mask")->getComponent<engine::SpriteRenderer>()->color().a, 0.3f);

    releaseTouch();
    EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayNow);
    EXPECT_FALSE(find("StartWindow")->activeSelf());
    // level 1 opens the how-to-play popup; its close button lets the board take taps
    engine::GameObject* help = find("HowToPlayPopup(Clone)");
    ASSERT_NE(help, nullptr);
    help->getComponent<Brisel::Popup>()->Close();
    ASSERT_TRUE(stepUntil([&] { return find("HowToPlayPopup(Clone)") == nullptr; }, 2));

    // word 1: CAT on the top row
    tapCells({{0, 7}, {1, 7}, {2, 7}});
    EXPECT_EQ(s.EigoText, "CAT");
    EXPECT_EQ(label("EigoButton"), "CAT");
    EXPECT_EQ(s.btnFlg, ButtonFlg::EIGO);
    EXPECT_EQ(DataBase::Word_item_id, 1);
    pressWord();
    EXPECT_EQ(s.GameFlg, GameLoopFlg::Translate);
    EXPECT_TRUE(s.bTransWindowFlg);
    EXPECT_EQ(status().Score, 200);
    EXPECT_EQ(status().Hand, 4);
    EXPECT_EQ(status().star, 1) << "CAT meets the 3-letter mission";
    EXPECT_TRUE(DataBase::Word_new_flg);
    closeTranslation();
    EXPECT_FALSE(s.bTransWindowFlg);

    // the cat falls five rows, then the empty top row lets the board rise once
    ASSERT_TRUE(settle());
    EXPECT_EQ(s.UnderArrowHeight, 0);
    EXPECT_EQ(s.DeathBlockHeight, 1);
    ASSERT_NE(block(0, 2), nullptr);
    EXPECT_EQ(block(0, 2)->blockType, BlockType::Animal);
    EXPECT_EQ(block(1, 1)->Alphabet, "O");
    EXPECT_EQ(s.EigoText, "");
    EXPECT_EQ(s.btnFlg, ButtonFlg::NORMAL);
    step();
    EXPECT_FALSE(find("UnderArrow")->activeSelf());
    ASSERT_TRUE(stepUntil([&] { return !block(1, 1)->liner()->iMove; }));
    EXPECT_EQ(block(1, 1)->transform().localPosition().y, s.CellPosition(1, 1).y);
    EXPECT_EQ(find("GlassLine")->transform().localPosition().y, -240);

    // word 2: DOG, once under ground, frees the cat into the rescue row
    tapCells({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(DataBase::Word_item_id, 11) << "two rows spell dog: the last one counts";
    pressWord();
    closeTranslation();
    ASSERT_TRUE(stepUntil([&] { return status().AnimalSum == 0; }));
    EXPECT_EQ(status().Animal1OK, 1);
    ASSERT_TRUE(stepUntil([&] { return find("WinPopup(Clone)") != nullptr; }));

    // 200 + 200 + a rescue 300 + 3 moves left 300 = 1000: the score star comes with the bonus
    EXPECT_EQ(status().Score, 1000);
    EXPECT_EQ(status().Hand, 3);
    EXPECT_EQ(status().star, 3);
    EXPECT_EQ(s.GameFlg, GameLoopFlg::PlayEnd);
    EXPECT_EQ(DataBase::BestScore, 1000);
    EXPECT_EQ(DataBase::level_star[0], 3);

    auto& store = engine::Prefs::store();
    EXPECT_EQ(store.getInt("SAVE_OPEN_LEVEL"), 2);
    EXPECT_EQ(store.getString("SAVE_STAR_LEVEL"), "3" + std::string(49, '0'));
    auto levels = nlohmann::json::parse(store.getString("SAVE_LEVEL_MANAGE"));
    EXPECT_EQ(levels["LevelList"][0]["BestScore"], 1000);
    auto book = nlohmann::json::parse(store.getString("CREATE_WORD"));
    std::set<std::pair<int, std::string>> words;
    for (auto& w : book["WordList"]) words.insert({w["item_id"].get<int>(), w["word"].get<std::string>()});
    EXPECT_EQ(words, (std::set<std::pair<int, std::string>>{{1, "cat"}, {11, "dog"}}));
}

TEST_F(StageRoadTest, TextsFollowTheSystemLanguageFromTheFirstFrame) {
    engine::SystemLanguage::setOverride("ja");
    DataBase::LangJapanese = false;
    load(2);
    EXPECT_TRUE(DataBase::LangJapanese);
    EXPECT_EQ(label("StageText"), "レベル2\r\nどうぶつを1匹助けよう\r\n制限時間 2秒");
    EXPECT_EQ(label("CanWordText"), "英単語アシスト オン");
    releaseTouch();
    tapCell(0, 2);
    EXPECT_EQ(label("CanWordText"), "1単語作れます");  // cat: no S, H or second C on this board
}

}  // namespace
}  // namespace stage_test
