// The word book screen as the player uses it: the list and its unread
// switch, opening a word (the popup, the unread mark in memory and in
// storage), the new-words mark, and stored books that are empty or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_screen.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/scene_fixture.h"
#include "scenes/trans_popup_template.h"
#include "scenes/word_book_scene.h"
#include "screens/word_book/cell_item.h"
#include "screens/word_book/word_book_controller.h"
#include "screens/word_book/word_book_list.h"
#include "state/data_base.h"
#include "state/save_data_base.h"
#include "state/store_utils.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// What one list row shows the player, plus the index it carries. The defaulted comparison lets a
// test check a whole list with one EXPECT_EQ, so order and length are checked as well.
struct Row {
    std::string word, date;
    bool badge;
    int32_t array_no;
    bool operator==(const Row&) const = default;
};

// Lets gtest print a differing row as readable text. It is found through the type, so it has to
// stay in the same namespace as Row.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.word << " | " << r.date << " | badge " << r.badge << " | #" << r.array_no << "}";
}

Word word(int32_t id, std::string spelling, int32_t count, std::string time, bool badge) {
    return Word{id, std::move(spelling), count, std::move(time), badge};
}

// Stored newest first, as a stage clear leaves it; apple and cat unread.
const std::vector<Word> kBook = {
    word(3, "apple", 1, "2024/05/03 09:05", true),
    word(2, "book", 4, "2024/05/02 18:40", false),
    word(1, "cat", 2, "2024/05/01 07:00", true),
    word(4, "dog", 12, "2024/04/30 23:59", false),
};

// The DataBase members are static and outlive each test, so every test starts by resetting them
// here. The usual order in a test is storeBook(), show(), then taps or switch changes, then a look
// at rows(), DataBase and the store.
class WordBookTest : public ::testing::Test {
protected:
    // Base members and the engine are already built when this body runs. The folders must exist
    // before the dictionary is written and the preferences are opened in them, and the scene must
    // be registered before show() can load it by name.
    WordBookTest() {
        engine::Log::setEcho(false);
        // Clearing the log keeps an entry of an earlier test from satisfying a later
        // Log::contains.
        engine::Log::clear();
        base = test_support::ownFolder("word_book_test");
        // Leftovers of an earlier run go first, otherwise its preferences file would bring a
        // stored book into this one.
        fs::remove_all(base);
        fs::create_directories(base / "resources");
        fs::create_directories(base / "data");
        scene_test::writeDictionary(base / "resources" / "ejdict.sqlite3",
                                    {{1, "cat", "〈名〉猫"},
                                     {2, "book", "〈名〉本 書籍/〈動〉予約する"},
                                     {3, "apple", "〈C〉りんご"},
                                     {4, "dog", "〈名〉犬"}});
        auto roots = engine::Resources::defaultRoots();
        // The test folder goes ahead of the default roots, so that the four-word dictionary
        // written above is the first candidate under its name.
        roots.insert(roots.begin(), base / "resources");
        engine::Resources::setRoots(roots);
        engine::DataFolders::setWritable(base / "data");
        engine::Prefs::open(base / "data" / "prefs.sqlite3");
        engine::SystemScreen::setSize({540, 960});
        DataBase::LangJapanese = false;
        DataBase::WordDataList.clear();
        DataBase::WordIDList.clear();
        DataBase::WordIDAddList.clear();
        DataBase::WordStrAddList.clear();
        DataBase::NewWordBook = false;
        DataBase::Word_item_id = 0;
        DataBase::Word_new_flg = false;
        DataBase::newword_count = 0;
        DataBase::RecordWord = 0;
        e.scenes().registerScene(word_book_scene::kSceneName, word_book_scene::buildWordBookScene);
        word_book_scene::registerWordBookTemplates(e);
    }
    // The body of a destructor runs before the members are destroyed, so the preferences are let
    // go and the default roots restored while the engine still exists.
    ~WordBookTest() override {
        engine::Prefs::reset();
        engine::Resources::setRoots(engine::Resources::defaultRoots());
    }

    engine::KeyValueStore& store() { return engine::Prefs::store(); }
    // Writes the book to storage alone and leaves DataBase::WordDataList as it is, so what a test
    // sees after show() has come through loading. The flush leaves no pending change behind from
    // the setup.
    void storeBook(const std::vector<Word>& words) {
        StoreUtils::SetObject(SaveDataBase::CREATE_WORD, CreateWordList{words});
        store().flush();
    }
    // Copies the whole store as text, reading each key by its kind. Comparing two such maps finds
    // a changed value as well as a key that was added or removed.
    std::map<std::string, std::string> storeSnapshot() {
        std::map<std::string, std::string> values;
        for (const auto& key : store().keys())
            values[key] = store().kindOf(key) == engine::KeyValueStore::Kind::Int ? std::to_string(store().getInt(key))
                                                                               : store().getString(key);
        return values;
    }

    // The scene loads at the end of the first frame; the list is built on the next.
    void show() {
        e.scenes().loadScene(word_book_scene::kSceneName);
        e.stepFrames(2);
    }
    // Looks the controller up anew on each call, because show() may have loaded the scene again.
    // The result is dereferenced unchecked, so show() has to come first.
    WordBookController& book() { return *e.find("WordBook", true)->getComponent<WordBookController>(); }
    std::string countText() { return book().WordCountText->text(); }
    static std::string text(engine::GameObject& o, const char* child) {
        return o.findChild(child)->getComponent<engine::Text>()->text();
    }
    // Reads the rows from the objects on screen, in the order of ItemWord(), and not from the data
    // behind them. The badge is taken from whether its object is active.
    std::vector<Row> rows() {
        std::vector<Row> out;
        for (engine::GameObject* r : book().ItemWord())
            out.push_back({text(*r, "EngWordText"), text(*r, "DateText"), r->findChild("Badge")->activeSelf(),
                           r->getComponent<CellItem>()->array_no});
        return out;
    }
    // Rows under the list's content that are still in play (not destroyed).
    size_t rowsUnderContent() {
        // Goes through the children of the content instead of ItemWord(), so a row left active by
        // an earlier list would be counted here although the controller no longer lists it.
        size_t n = 0;
        engine::GameObject& content = *book().contentsTransform;
        for (size_t i = 0; i < content.childCount(); ++i)
            if (content.child(i).activeSelf() && content.child(i).name() == WordBookController::kRowName) ++n;
        return n;
    }
    // The extra frame lets the list settle before the caller reads rows or counts.
    void setUnreadOnly(bool on) {
        book().UnreadToggle->setIsOn(on);
        e.step();
    }
    // A finger on the object's centre: press in one frame, release in the next.
    void tap(engine::GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre. The input
        // takes screen pixels, hence the conversion through the root canvas.
        const auto corners = engine::RectTransform::of(object).worldCorners();
        const engine::Vec2 pixel = engine::Canvas::rootCanvasOf(object)->canvasToScreen((corners[0] + corners[2]) * 0.5f);
        e.input().injectPress(pixel.x, pixel.y);
        e.step();
        e.input().injectRelease(pixel.x, pixel.y);
        e.step();
    }
    // Taps the row of the word and runs the popup's first frame.
    void open(const std::string& spelling) {
        // Only rows that exist now can be tapped, so a word far down a long book must be scrolled
        // into view first. FAIL() leaves just this helper and the test runs on, which is why
        // callers check popup() with ASSERT_NE before using it.
        for (engine::GameObject* r : book().ItemWord())
            if (text(*r, "EngWordText") == spelling) {
                tap(*r);
                e.step();
                return;
            }
        FAIL() << "no row shows " << spelling;
    }
    // Null when no popup is open. The name is that of the instantiated copy, not of the template.
    engine::GameObject* popup() { return e.find("TransPopup(Clone)"); }

    fs::path base;
    engine::Engine e{engine::EngineSettings{1.0 / 60.0, 11}};
};

TEST_F(WordBookTest, EmptyOrUnreadableBookShowsZeroAndNoRows) {
    // The second text breaks off inside a record; the third is complete JSON, but with an array at
    // the top where the book is an object.
    for (const char* stored : {"", "{\"WordList\":[{\"item_id\":", "[1,2,3]"}) {
        SCOPED_TRACE(std::string("stored: ") + (*stored ? stored : "(absent)"));
        // All passes share one fixture, so memory and storage are both emptied before each;
        // otherwise words or keys of the pass before could show up.
        DataBase::WordDataList.clear();
        store().deleteAll();
        if (*stored) store().setString(SaveDataBase::CREATE_WORD, stored);
        show();
        EXPECT_EQ(countText(), "0");
        EXPECT_TRUE(rows().empty());
        setUnreadOnly(true);
        EXPECT_EQ(countText(), "0");
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(rowsUnderContent(), 0u);
        if (*stored) {
            EXPECT_EQ(store().getString(SaveDataBase::CREATE_WORD), stored) << "the broken text is kept";
        }
    }
}

// The expected texts pin the row format. A count of 1 reads "1 time" and 12 reads "12 times",
// while "2024/05/03 09:05" becomes "May 3", without year, time of day or leading zero.
TEST_F(WordBookTest, ListsEveryWordNewestFirstWithDateCountAndUnreadMark) {
    storeBook(kBook);
    show();
    EXPECT_EQ(countText(), "4");
    const std::vector<Row> expected = {
        {"apple", "1 time · May 3", true, 0},
        {"book", "4 times · May 2", false, 1},
        {"cat", "2 times · May 1", true, 2},
        {"dog", "12 times · Apr 30", false, 3},
    };
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(rowsUnderContent(), 4u);
    // The row carries two numbers: word_id is the word's own id, 2 for book, and array_no is its
    // place in the book, 1 for the same row.
    EXPECT_EQ(book().ItemWord()[1]->getComponent<CellItem>()->word_id, 2);
    EXPECT_EQ(e.find("ItemWord")->parent(), book().contentsTransform.get()) << "rows are named and placed as the list's";
}

TEST_F(WordBookTest, UnreadSwitchListsExactlyTheUnreadWordsInOrderWhileTheCountShowsAll) {
    storeBook(kBook);
    show();
    setUnreadOnly(true);
    // array_no remains the place in the full book: cat is second in this list but keeps 2, not 1.
    // That is the index at which its record stands in DataBase::WordDataList.
    const std::vector<Row> unread = {
        {"apple", "1 time · May 3", true, 0},
        {"cat", "2 times · May 1", true, 2},
    };
    EXPECT_EQ(rows(), unread);
    EXPECT_EQ(countText(), "4");
    EXPECT_EQ(book().entries().size(), 2u) << "the list holds the unread words alone";
    EXPECT_EQ(rowsUnderContent(), 2u) << "the full list's other rows are hidden";

    setUnreadOnly(false);
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(rowsUnderContent(), 4u);
}

TEST_F(WordBookTest, OpeningAnUnreadWordClearsItsMarkInMemoryAndStorageOnce) {
    storeBook(kBook);
    show();
    setUnreadOnly(true);
    store().flush();
    // Taken after show(), because showing the book itself writes the new-words mark, and after a
    // flush. What differs later was therefore written by opening the word.
    auto before = storeSnapshot();

    open("cat");
    ASSERT_NE(popup(), nullptr);
    // The same word is reached by three numbers here: its id 1, index 2 in the full book, and
    // index 1 among the unread rows.
    EXPECT_EQ(DataBase::Word_item_id, 1);
    EXPECT_FALSE(DataBase::WordDataList[2].badge);
    EXPECT_FALSE(rows()[1].badge) << "the mark on the row hides";
    EXPECT_EQ(rows().size(), 2u) << "the row stays in the unread list until it is built again";

    std::vector<Word> read = kBook;
    read[2].badge = false;
    // The expected store is the earlier one with a single value replaced, so a write to any other
    // key makes the comparison fail.
    before[SaveDataBase::CREATE_WORD] = StoreUtils::ToJson(CreateWordList{read});
    EXPECT_EQ(storeSnapshot(), before) << "one record written: the word book with that mark cleared, order kept";

    // The switch is already on, so it goes off and on again to have the unread list built anew.
    setUnreadOnly(false);
    setUnreadOnly(true);
    EXPECT_EQ(rows().size(), 1u) << "built again, the list leaves the read word out";
}

// Rewriting the same values would leave the snapshots equal, so the test also asks for pending
// changes. The flush before opening makes sure that such a change could only come from open().
TEST_F(WordBookTest, OpeningAReadWordLeavesStorageUntouched) {
    storeBook(kBook);
    show();
    store().flush();
    const auto before = storeSnapshot();
    open("book");
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(store().hasPendingChanges());
    EXPECT_EQ(storeSnapshot(), before);
}

TEST_F(WordBookTest, ShowingTheBookClearsAndStoresTheNewWordsMark) {
    storeBook(kBook);
    // The mark is set in storage only; the flag in memory is false from the fixture. The stored 1
    // turning into 0 shows that the screen writes the cleared mark back.
    store().setInt(SaveDataBase::SAVE_NEW_WORDBOOK, 1);
    show();
    EXPECT_FALSE(DataBase::NewWordBook);
    EXPECT_EQ(store().getInt(SaveDataBase::SAVE_NEW_WORDBOOK), 0);
}

TEST_F(WordBookTest, PopupShowsTheWordAndItsFormattedMeaningAndClosesWithItsBackground) {
    storeBook(kBook);
    show();
    open("book");
    engine::GameObject* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(text(*shown, "EngText"), "book");
    // Traced from the dictionary text of book: each opening bracket 〈 gets a line break before it,
    // 〈名〉 becomes <名>, the space between 本 and 書籍 becomes a no-break space, and the slash stays.
    EXPECT_EQ(text(*shown, "JapText"), "\r\n<名>本\u00A0書籍/\r\n<動>予約する");
    ASSERT_NE(e.find("PopupBackground2"), nullptr) << "the word book lays the dimmed background";
    engine::GameObject& canvas = *e.find("Canvas");
    // The checks below subtract 1 and 2 from an unsigned count, which would wrap round to a huge
    // index on a canvas with fewer children.
    ASSERT_GE(canvas.childCount(), 2u);
    EXPECT_EQ(&canvas.child(canvas.childCount() - 1), shown) << "the popup lies on top";
    EXPECT_EQ(canvas.child(canvas.childCount() - 2).name(), "PopupBackground2") << "its background right behind it";

    e.stepSeconds(0.4);
    tap(*shown->findChild("CloseButton"));
    EXPECT_TRUE(engine::Log::contains("Scene;WordBookScenePortrait"));
    // Closing may take time: the popup and its background have to be gone 0.6 seconds after the
    // tap, not in the same frame.
    e.stepSeconds(0.6);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(e.find("PopupBackground2"), nullptr);
}

TEST_F(WordBookTest, NewIconFollowsTheNewWordFlagAsItIsOnThePopupsFirstFrame) {
    for (bool isNew : {true, false}) {
        DataBase::Word_item_id = 1;
        // The flag holds the opposite value while the copy is made and the real one only
        // afterwards. A popup that read it on creation would show the wrong icon in both passes.
        DataBase::Word_new_flg = !isNew;
        engine::GameObject* copy = e.instantiate(trans_popup::kTemplateName);
        ASSERT_NE(copy, nullptr);
        DataBase::Word_new_flg = isNew;  // the stage decides this only after opening the window
        e.step();
        EXPECT_EQ(copy->findChild("NewIcon")->activeSelf(), isNew);
        EXPECT_EQ(text(*copy, "EngText"), "cat");
        // Destroyed and stepped once, so that the next pass starts without this copy.
        copy->destroy();
        e.step();
    }
}

// The popup takes the flag as it stands on its first frame, as the test before shows. Opening
// through the book must therefore keep the old true from reaching the icon.
TEST_F(WordBookTest, WordOpenedFromTheBookNeverShowsTheNewMarkTheLastStageLeft) {
    storeBook(kBook);
    show();
    DataBase::Word_new_flg = true;  // the last word made in the previous stage was new
    open("cat");
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->findChild("NewIcon")->activeSelf());
}

// The dictionary of the fixture ends at id 4. The popup fills its texts by id, so the spelling
// "ghost" does not appear in it although the book has it.
TEST_F(WordBookTest, WordTheDictionaryLacksKeepsThePopupsTextsAndIsLogged) {
    storeBook({word(999, "ghost", 1, "2024/05/01 07:00", true)});
    show();
    DataBase::Word_new_flg = true;
    open("ghost");
    engine::GameObject* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(text(*shown, "EngText"), "");
    EXPECT_EQ(text(*shown, "JapText"), "");
    EXPECT_FALSE(shown->findChild("NewIcon")->activeSelf()) << "a word of the book is never new";
    EXPECT_TRUE(engine::Log::contains("999"));
    EXPECT_FALSE(DataBase::WordDataList[0].badge) << "the word still counts as read";
}

// The stored text breaks off after its first word, so the book lists nothing. The test then goes
// through a save, a second showing and an opening, and checks the kept copy after the save and at
// the end.
TEST_F(WordBookTest, BrokenStoredBookSurvivesUnderItsBackupKeyThroughTheBook) {
    const std::string broken = "{\"WordList\":[{\"item_id\":1,\"word\":\"cat\"";
    store().setString(SaveDataBase::CREATE_WORD, broken);
    show();
    EXPECT_TRUE(rows().empty());

    // a stage is cleared with one word: the save keeps the broken text before replacing it
    DataBase::WordIDAddList = {4};
    // The two lists run in parallel: id 4 and "dog" stand at the same index and describe one word.
    DataBase::WordStrAddList = {"dog"};
    SaveDataBase::saveWord();
    const std::string backup = std::string(SaveDataBase::CREATE_WORD) + "_BACKUP";
    ASSERT_EQ(store().getString(backup), broken);

    show();
    ASSERT_EQ(rows().size(), 1u);
    open("dog");
    // Read back from storage and not from DataBase::WordDataList, so this shows that the cleared
    // mark was written.
    EXPECT_FALSE(StoreUtils::GetObject<CreateWordList>(SaveDataBase::CREATE_WORD)->WordList[0].badge);
    EXPECT_EQ(store().getString(backup), broken) << "opening words never touches the kept text";
}

// ---- a long book: only the rows in sight exist ----

// 300 words, newest first, every third one unread.
std::vector<Word> longBook() {
    std::vector<Word> words;
    for (int i = 0; i < 300; ++i) {
        char spelling[16];
        std::snprintf(spelling, sizeof spelling, "w%d", i);
        // Unread are w0, w3, w6 and so on to w297, 100 words in all; a word's index is the number
        // in its spelling. Counts run 1 to 5 and repeat.
        words.push_back(word(1000 + i, spelling, 1 + i % 5, "2024/05/01 07:00", i % 3 == 0));
    }
    return words;
}

// Adds helpers for a list whose row objects are fewer than its words. They judge by object
// identity and by place on screen, since one object shows different words as the list scrolls.
class LongWordBookTest : public WordBookTest {
protected:
    engine::ScrollRect& scroll() { return *e.find("ScrollView")->getComponent<engine::ScrollRect>(); }
    engine::RectTransform& content() { return *scroll().content(); }
    // The rows now under the content, in sight or in the margin.
    std::set<engine::GameObject*> rowObjects() {
        // Counts rows whether active or not, unlike rowsUnderContent(). Two equal sets mean the
        // very same objects, so none was made or dropped in between.
        std::set<engine::GameObject*> out;
        engine::GameObject& c = *book().contentsTransform;
        for (size_t i = 0; i < c.childCount(); ++i)
            if (c.child(i).name() == WordBookController::kRowName) out.insert(&c.child(i));
        return out;
    }
    // The words whose rows the view shows, top first, from the rows' places on screen.
    std::vector<std::string> wordsInView() {
        const auto view = scroll().viewport().worldCorners();
        std::vector<std::pair<float, std::string>> seen;
        for (engine::GameObject* r : book().ItemWord()) {
            const auto corners = engine::RectTransform::of(*r).worldCorners();
            // A row counts when its bottom lies below the top of the view and its top above the
            // bottom of the view; partly visible rows are in, rows that merely touch an edge are
            // out. The negated top makes an ascending sort run from the top down.
            if (corners[0].y < view[1].y && corners[1].y > view[0].y) seen.push_back({-corners[1].y, text(*r, "EngWordText")});
        }
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> out;
        for (auto& [y, w] : seen) out.push_back(w);
        return out;
    }
    // Every word in the view, in list order: the entries from `first` on, with no gap.
    void expectRunFrom(const std::vector<std::string>& shown, int first, const std::vector<Word>& listed) {
        // A view that reaches past the end of the list makes at() throw instead of reading beyond
        // it.
        ASSERT_FALSE(shown.empty());
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], listed.at(first + i).word) << "row " << i;
    }
};

TEST_F(LongWordBookTest, RowsExistOnlyForTheViewAndAreReusedAllTheWayDownAndBack) {
    const std::vector<Word> words = longBook();
    storeBook(words);
    show();
    EXPECT_EQ(countText(), "300");
    EXPECT_LT(rowObjects().size(), 15u) << "a screen of rows and a margin, not one per word";
    expectRunFrom(wordsInView(), 0, words);
    EXPECT_EQ(book().entries().size(), 300u);
    std::set<engine::GameObject*> made;  // once the margin above the view has its rows too

    // a drag down the whole list and back, in steps of a third of a row
    const float end = content().size().y - scroll().viewport().size().y;
    ASSERT_GT(end, 20000);
    for (float y : {600.0f, 3000.0f, end / 2, end, end / 3, 0.0f}) {
        SCOPED_TRACE("content at " + std::to_string(y));
        const float from = content().anchoredPosition().y;
        // Keeps each step at 60 or less. From 0 to 600 that gives 11 steps of about 54.5.
        const int steps = static_cast<int>(std::fabs(y - from) / 60) + 1;
        for (int k = 1; k <= steps; ++k) {
            content().setAnchoredPosition({0, from + (y - from) * static_cast<float>(k) / static_cast<float>(steps)});
            e.step();
        }
        // rows of 180 with gaps of 16 below a padding of 24: the first whose bottom lies below the view's top
        const int first = static_cast<int>(std::floor((y - 204) / 196)) + 1;
        expectRunFrom(wordsInView(), std::max(first, 0), words);
        if (made.empty()) made = rowObjects();
        EXPECT_EQ(rowObjects(), made) << "the same row objects, rebound";
        EXPECT_LT(made.size(), 15u);
    }
}

TEST_F(LongWordBookTest, UnreadSwitchAndJumpsReuseTheRowsAndListFromTheTop) {
    const std::vector<Word> words = longBook();
    storeBook(words);
    show();
    book().list->ScrollToIndex(250);
    e.step();
    expectRunFrom(wordsInView(), 250, words);
    const auto made = rowObjects();

    setUnreadOnly(true);
    std::vector<Word> unread;
    for (const Word& w : words)
        if (w.badge) unread.push_back(w);
    expectRunFrom(wordsInView(), 0, unread);
    EXPECT_EQ(content().anchoredPosition().y, 0) << "a list built again starts at its top";
    EXPECT_EQ(rowObjects(), made);

    // There are 100 unread words, so this asks for index 99. Too little list follows it to bring
    // that row to the top, so the last row in view is checked, not the first.
    book().list->ScrollToIndex(static_cast<int>(unread.size()) - 1);  // the end of the list: it stops at its last row
    e.step();
    const auto shown = wordsInView();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), unread.back().word);

    open(shown.back());
    // Integer division makes this 99 * 3 = 297, the last index divisible by 3. The opened word
    // stood at 99 in the unread list, so the mark must be cleared by its place in the full book.
    EXPECT_FALSE(DataBase::WordDataList[299 / 3 * 3].badge) << "the word opened far down is the one read";
    EXPECT_EQ(StoreUtils::GetObject<CreateWordList>(SaveDataBase::CREATE_WORD)->WordList[297].badge, false);
}

}  // namespace

namespace {

std::vector<std::string> listed(const std::vector<Row>& rows) {
    std::vector<std::string> words;
    for (const Row& r : rows) words.push_back(r.word);
    return words;
}

// Keys typed on the keyboard, the on-screen letters and the sort button, as a player uses them.
TEST_F(WordBookTest, TypedLettersNarrowTheListAndTheSortButtonReordersIt) {
    storeBook(kBook);
    show();
    e.input().injectLetter('b');
    e.stepFrames(1);
    EXPECT_EQ(listed(rows()), (std::vector<std::string>{"book"}));
    EXPECT_EQ(book().SearchText->text(), "b");
    e.input().injectKey(engine::Key::Backspace);
    e.stepFrames(1);
    EXPECT_EQ(rows().size(), 4u);

    // Pressed through the button itself, and the rows are read with no frame in between: the list
    // must be rebuilt within the press. The typed letters above get a frame first.
    e.find("KeyC", true)->getComponent<engine::Button>()->press();
    EXPECT_EQ(listed(rows()), (std::vector<std::string>{"cat"}));
    EXPECT_EQ(rows()[0].date, "2 times · May 1");
    // Without this the letter C would still narrow the list, and the sort checks below expect all
    // four words.
    book().ClearSearch();

    auto* sort = e.find("SortButton", true)->getComponent<engine::Button>();
    sort->press();
    // By count: dog 12, book 4, cat 2, apple 1.
    EXPECT_EQ(listed(rows()), (std::vector<std::string>{"dog", "book", "cat", "apple"}));
    EXPECT_EQ(book().SortText->text(), "Most made");
    sort->press();
    EXPECT_EQ(listed(rows()), (std::vector<std::string>{"apple", "book", "cat", "dog"}));
    setUnreadOnly(true);
    // Sorted by count, cat with 2 would stand before apple with 1, so this also shows that the
    // order of the second press is the one kept.
    EXPECT_EQ(listed(rows()), (std::vector<std::string>{"apple", "cat"})) << "the order stays with the unread switch";
    EXPECT_EQ(countText(), "4");
    EXPECT_FALSE(book().EmptyBook->activeSelf());
}

TEST_F(WordBookTest, RowsShowTheFirstMeaningAndAnEmptyBookItsPicture) {
    show();
    EXPECT_TRUE(book().EmptyBook->activeSelf());
    storeBook(kBook);
    show();
    EXPECT_FALSE(book().EmptyBook->activeSelf());
    engine::GameObject* first = book().ItemWord()[1];  // book: 〈名〉本 書籍/〈動〉予約する
    // The row drops the tag 〈名〉 and cuts the meaning at the slash, so the verb sense 予約する shows
    // only in the popup.
    EXPECT_EQ(text(*first, "MeaningText"), "本 書籍");
    EXPECT_NE(first->findChild("SpeakButton"), nullptr);
}

}  // namespace
