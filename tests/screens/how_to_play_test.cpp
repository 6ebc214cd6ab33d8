// The how-to-play popup: the shipped pages, the page turner in either
// language, the hold it puts on the stage, and the stage opening it on level 1.
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include "engine/platform/resources.h"
#include "engine/render/fixed_font_metrics.h"
#include "engine/render/sprites.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "popup_screen_fixture.h"
#include "scenes/scene_fixture.h"
#include "screens/settings/how_to_play_controller.h"
#include "screens/settings/how_to_play_pages.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using popup_screen_test::PopupScreenFixture;

// Checks the help pages as data, then as a popup, then inside a stage. The data tests load the
// shipped file, lay out its texts with fixed metrics and feed the parser spoiled copies. The popup
// tests open it in a chosen language, turn pages by tap and read the counter, the title and the
// pause flag, which must be set while the popup is open and cleared by closing. This helper
// decodes UTF-8 into code points, so that the wrapping test can look at the last and first
// character of neighbouring lines.
std::u32string utf32(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out += engine::utf8::next(s, i);
    return out;
}

// Counts the bytes that start a UTF-8 character, leaving out continuation bytes (10xxxxxx) and
// line breaks. "猫\n" is the bytes E7 8C AB 0A and counts as 1.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 && c != '\n';
    return n;
}

TEST(HowToPlayPages, ShippedPagesAreCompleteInBothLanguagesAndFitThePopup) {
    const Loaded<HowToPlayPages> loaded = HowToPlayPages::load();
    // The later lines dereference the result, so a failed load ends the test here with its
    // message.
    ASSERT_TRUE(loaded) << loaded.error().text();
    ASSERT_EQ(loaded->pages.size(), 8u);
    for (const HowToPlayPage& page : loaded->pages) {
        SCOPED_TRACE(page.page);
        EXPECT_TRUE(engine::Sprites::exists(page.picture)) << page.picture;
        // Limits in characters, not bytes: 14 for a Japanese title, 80 for a Japanese body and 140
        // for an English one. English titles have no limit here.
        EXPECT_LE(codePoints(page.ja.title), 14u);
        EXPECT_LE(codePoints(page.ja.body), 80u);
        EXPECT_LE(codePoints(page.en.body), 140u);
    }
}

// Every page's text as the popup lays it (880 wide at 34 px, the game's fixed
// metrics): a wrapped line never leaves an orphan ("よ。" alone) and never
// splits a word (a katakana word, "ミッ / ション", or a Latin one).
TEST(HowToPlayPages, PagesWrapWithoutOrphansOrSplitWords) {
    const Loaded<HowToPlayPages> loaded = HowToPlayPages::load();
    ASSERT_TRUE(loaded) << loaded.error().text();
    // Covers the katakana letters and the long vowel mark 0x30FC. The middle dot 0x30FB lies
    // between them and is left out, so a line may break beside it.
    const auto katakana = [](char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; };
    const auto latin = [](char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const engine::FixedFontMetrics metrics;
    for (const HowToPlayPage& page : loaded->pages) {
        for (const auto& [language, body] : {std::pair{"ja", page.ja.body}, std::pair{"en", page.en.body}}) {
            std::size_t from = 0;
            // Walks the hard line breaks. For "ab\ncd" it takes 0 to 2, then 3 to 5, and from
            // becomes 6, past the size of 5. The min() turns npos into the end of the text, so the
            // last part is taken too and the loop ends.
            while (from <= body.size()) {
                const std::size_t end = std::min(body.find('\n', from), body.size());
                const std::string hard = body.substr(from, end - from);
                from = end + 1;
                engine::TextDraw draw;
                draw.text = hard;
                draw.pixelSize = 34;
                // The width of 880 decides where lines wrap; it must match the popup's body, or
                // the test checks other breaks than the player sees.
                draw.box = {0, 0, 880, 215};
                draw.wrap = true;
                const auto lines = engine::TextLayout::build(metrics, draw).lines;
                // Compares each line with the one after it. Writing k + 1 on the left avoids an
                // unsigned underflow when there are no lines, and a part that fits on one line is
                // not checked at all.
                for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
                    SCOPED_TRACE(std::string(language) + " page " + std::to_string(page.page) + ": " + hard);
                    const std::u32string before = utf32(lines[k].text()), after = utf32(lines[k + 1].text());
                    ASSERT_FALSE(before.empty() || after.empty());
                    EXPECT_FALSE(katakana(before.back()) && katakana(after.front())) << "a katakana word split";
                    // Tells a break at a space from one inside a word. "turn the" and "page"
                    // joined by a space occur in the source text, so that break is fine; "tu" and
                    // "rn" would give "tu rn", which does not.
                    const bool atSpace = hard.find(lines[k].text() + " " + lines[k + 1].text()) != std::string::npos;
                    EXPECT_FALSE(latin(before.back()) && latin(after.front()) && !atSpace) << "a word split";
                    // True for the last pair of lines alone. The final line needs three characters
                    // or more, so "よ。" with two fails.
                    if (k + 2 == lines.size()) {
                        EXPECT_GT(after.size(), 2u) << "an orphan: " << lines[k + 1].text();
                    }
                }
            }
        }
    }
}

TEST(HowToPlayPages, AFaultyFileIsRefusedNamingTheEntryAtFault) {
    // The shipped file is the base, so each case differs from a valid document by its one fault.
    const json good = json::parse(*engine::Resources::loadText(HowToPlayPages::kResource));
    struct Case {
        const char* fault;
        std::function<void(json&)> spoil;
    };
    // Each fault is the part of the message that must appear. Erasing index 7 leaves 7 of the 8
    // entries, swapping the first two puts page 2 in front, and the number given as the string "4"
    // is reported as missing. The case without a function stands for text that does not parse.
    const Case cases[] = {
        {"not valid JSON", nullptr},
        {"no \"pages\" list", [](json& d) { d = json::array(); }},
        {"\"pages\" holds 7 entries", [](json& d) { d["pages"].erase(7); }},
        {"pages[2].en.body is missing", [](json& d) { d["pages"][2]["en"].erase("body"); }},
        {"pages[5].ja is missing", [](json& d) { d["pages"][5].erase("ja"); }},
        {"pages[4].picture is empty", [](json& d) { d["pages"][4]["picture"] = ""; }},
        {"pages[0].page is 2", [](json& d) { std::swap(d["pages"][0], d["pages"][1]); }},
        {"pages[3].page is missing", [](json& d) { d["pages"][3]["page"] = "4"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh copy for each case, so faults do not add up.
        json doc = good;
        // The comma runs the spoiler first and then writes the changed document out. Without a
        // spoiler the text is cut off after the opening bracket.
        const std::string text = c.spoil ? (c.spoil(doc), doc.dump()) : "{\"pages\": [";
        const Loaded<HowToPlayPages> loaded = HowToPlayPages::parse(text);
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().text().find(c.fault), std::string::npos) << loaded.error().text();
        // Searching backwards from position 0 can match only there, so this checks that the
        // message starts with the file's name.
        EXPECT_EQ(loaded.error().text().rfind("HowToPlay/pages: ", 0), 0u);
    }
}

class HowToPlayTest : public PopupScreenFixture {
protected:
    // The language is set before opening, because the popup picks its pages from that flag as it
    // opens.
    engine::GameObject& openPages(bool japanese) {
        DataBase::LangJapanese = japanese;
        return open("HowToPlayPopup");
    }
    std::string counter() { return e.find("PageText")->getComponent<engine::Text>()->text(); }
    static std::string page(bool japanese, int n) { return (japanese ? "PlayJap" : "PlayEng") + std::to_string(n); }
    // The title the player sees: the one of the first page still shown.
    std::string shownTitle(bool japanese) {
        // Tries the pages in order and takes the first one found, so a turned page must no longer
        // be found for the title to move on. An empty result means no page was found or its title
        // is empty.
        for (int n = 1; n <= 8; ++n)
            if (engine::GameObject* p = e.find(page(japanese, n)))
                return p->findChild("Title")->getComponent<engine::Text>()->text();
        return "";
    }
};

TEST_F(HowToPlayTest, OpensOnPageOneOfTheDevicesLanguageAndHoldsTheStage) {
    const HowToPlayPages pages = HowToPlayPages::load().value();
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese);
        // Cleared in each pass, so the hold seen below comes from this popup and not from the one
        // before.
        DataBase::bGamePause = false;
        engine::GameObject& popup = openPages(japanese);
        EXPECT_TRUE(DataBase::bGamePause) << "held also outside a stage";
        EXPECT_EQ(counter(), "1/8");
        // Exactly one of the two language groups may be found: the Japanese one or the English
        // one.
        EXPECT_EQ(e.find("JapObject") != nullptr, japanese);
        EXPECT_EQ(e.find("EngObject") != nullptr, !japanese);
        EXPECT_EQ(shownTitle(japanese), pages.pages[0].text(japanese).title);
        discard(popup);
    }
}

TEST_F(HowToPlayTest, NextTurnsThePagesUpToTheEighthAndThenGoes) {
    const HowToPlayPages pages = HowToPlayPages::load().value();
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese);
        engine::GameObject& popup = openPages(japanese);
        // Page 1 is already open, so seven taps lead to page 8. Page n is entry n - 1 of the list.
        for (int n = 2; n <= 8; ++n) {
            tap("Button Next");
            EXPECT_EQ(counter(), std::to_string(n) + "/8");
            EXPECT_EQ(shownTitle(japanese), pages.pages[static_cast<size_t>(n - 1)].text(japanese).title);
        }
        EXPECT_EQ(e.find("Button Next"), nullptr) << "no page after the last";
        EXPECT_NE(e.find(page(japanese, 8)), nullptr);
        // The button is gone by now, so the handler is called directly; an extra call on the last
        // page must leave the counter at "8/8".
        popup.getComponent<HowToPlayController>()->NextButton();
        EXPECT_EQ(counter(), "8/8");
        discard(popup);
    }
}

TEST_F(HowToPlayTest, CloseLetsTheStageGoOnAndRemovesThePopup) {
    openPages(true);
    tap("CloseButton");
    // The hold ends with the tap itself, while the popup and its background may take up to the 0.6
    // seconds below to go.
    EXPECT_FALSE(DataBase::bGamePause);
    e.stepSeconds(0.6);
    EXPECT_EQ(e.find("HowToPlayPopup(Clone)"), nullptr);
    EXPECT_EQ(e.find("PopupBackground"), nullptr);
}

TEST_F(HowToPlayTest, RefusedTextsStillGiveAPopupThatTurnsAndCloses) {
    // An overlay folder in front of the default roots hides the shipped pages behind a file with
    // an empty list.
    fs::create_directories(base / "overlay" / "HowToPlay");
    std::ofstream(base / "overlay" / "HowToPlay" / "pages.json") << "{\"pages\": []}";
    auto roots = engine::Resources::defaultRoots();
    roots.insert(roots.begin(), base / "overlay");
    engine::Resources::setRoots(roots);
    openPages(false);
    // The overlay is needed just while the popup opens; the rest of the test runs with the normal
    // roots again.
    engine::Resources::setRoots(engine::Resources::defaultRoots());
    EXPECT_TRUE(engine::Log::contains("HowToPlay/pages: \"pages\" holds 0 entries"));
    EXPECT_EQ(shownTitle(false), "");
    tap("Button Next");
    // The counter still runs to 8 although the file held no entries, so turning does not depend on
    // the texts having loaded.
    EXPECT_EQ(counter(), "2/8");
    tap("CloseButton");
    EXPECT_FALSE(DataBase::bGamePause);
}

TEST_F(HowToPlayTest, PagesLookRightInBothLanguages) {
    // Collects every second pixel of a rectangle in both directions. The first corner has to map
    // to the smaller pixel coordinates, or the loops collect nothing; callers therefore pass the
    // upper left corner first, with the larger y.
    auto area = [](engine::SdlOffscreen& shot, engine::Vec2 from, engine::Vec2 to) {
        std::vector<engine::Color> colours;
        const engine::Vec2 a = pixelOf(from), b = pixelOf(to);
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); y += 2)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); x += 2) colours.push_back(shot.pixel(x, y));
        return colours;
    };
    // Counts samples whose channels add up to less than 1.2, a mean below 0.4, which is how
    // written text is told from its background.
    const auto dark = [](const std::vector<engine::Color>& cs) {
        int n = 0;
        for (const auto& c : cs) n += c.r + c.g + c.b < 1.2f;
        return n;
    };
    // Counts nearly pure magenta samples; the check below expects none where the page picture was
    // found.
    const auto magenta = [](const std::vector<engine::Color>& cs) {
        int n = 0;
        for (const auto& c : cs) n += c.r > 0.9f && c.g < 0.1f && c.b > 0.9f;
        return n;
    };
    // Indexed by the language flag: 0 holds English, 1 holds Japanese. The colours are copied out,
    // so they can still be compared after later pictures are taken.
    std::vector<engine::Color> titles[2], pictures[2];
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese);
        engine::GameObject& popup = openPages(japanese);
        auto& shot = shoot(japanese ? "how_to_play_ja.png" : "how_to_play_en.png");
        titles[japanese] = area(shot, {-300, 510}, {300, 440});
        pictures[japanese] = area(shot, {-380, 350}, {380, -240});
        EXPECT_GT(dark(titles[japanese]), 20) << "the title is written in the header";
        EXPECT_GT(dark(area(shot, {-440, -260}, {440, -460})), 100) << "the body is written under the picture";
        EXPECT_EQ(magenta(pictures[japanese]), 0) << "the page picture is found";
        // Seven taps from page 1 end on page 8.
        for (int n = 0; n < 7; ++n) tap("Button Next");
        auto& last = shoot(japanese ? "how_to_play_ja_8.png" : "how_to_play_en_8.png");
        // Compares the same area in the same language, so a difference means that the picture
        // itself changed.
        EXPECT_NE(area(last, {-380, 350}, {380, -240}), pictures[japanese]) << "page 8 shows its own picture";
        discard(popup);
    }
    EXPECT_NE(titles[0], titles[1]) << "each language has its own title";
    EXPECT_EQ(pictures[0], pictures[1]) << "the same picture in both";
}

// The stage opens this popup, not the stand-in, on level 1 at the first tap.
class HowToPlayInStageTest : public scene_test::SceneFixture {
protected:
    // Registers the popup's template before the test loads a stage, so that the stage can create
    // it by name.
    HowToPlayInStageTest() { registerHowToPlayTemplate(e); }
};

TEST_F(HowToPlayInStageTest, LevelOneOpensTheRealPopupAndHoldsTheBoard) {
    load(1);
    // The popup is expected after the first touch, so a tap is injected and then half a second is
    // stepped before looking for it.
    e.input().injectTap(10, 10);
    e.step();
    e.stepSeconds(0.5);
    engine::GameObject* popup = e.find("HowToPlayPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    // The controller shows that this is the real popup and not another object with the same name.
    EXPECT_NE(popup->getComponent<HowToPlayController>(), nullptr);
    EXPECT_TRUE(DataBase::bGamePause);
    // The stage is already in its playing state; what holds the board is the pause flag.
    EXPECT_EQ(stage().GameFlg, GameLoopFlg::PlayNow);
    engine::GameObject* close = popup->findChild("CloseButton");
    // Calls the button's handler directly, so this test does not depend on where the button lies
    // on the screen.
    close->getComponent<engine::Button>()->press();
    EXPECT_FALSE(DataBase::bGamePause);
}

}  // namespace
