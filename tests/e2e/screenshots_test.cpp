// A picture of every screen in Japanese and in English, drawn by the real
// binary after a script that brings the screen up as a player would, then
// checked by its pixels: a real picture (not one flat colour), the panel the
// screen must show where it must be, and the two languages' texts differing;
// and by its texts: none in the other language's script.
// The pictures stay in the test's folder, <screen>_ja.png and <screen>_en.png.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <ostream>
#include <string>

#include "e2e/fixture_levels.h"
#include "e2e/flows.h"
#include "e2e/game_run.h"
#include "e2e/picture.h"

namespace e2e {
namespace {

// Colours of the art: the popup card's body, the level select's header, the
// word book's list panel, the START button, the white counters of the status bar.
constexpr Rgb kCard{255, 248, 234};
constexpr Rgb kMapHeader{249, 245, 224};
constexpr Rgb kListPanel{246, 245, 229};
constexpr Rgb kStartOrange{249, 155, 65};
constexpr Rgb kWhite{255, 255, 255};

void home(Script& s) {
    s.load(kHome);
    s.step(0.5);
}
void levelSelect(Script& s) { homeToLevelSelect(s); }
void playPopup(Script& s) {
    homeToLevelSelect(s);
    s.click("Level1");
    s.step(0.6);
}
void startWindow(Script& s) {
    s.loadLevel(1);
    s.step(0.5);
}
// Level 1 started, C and A chosen: blue blocks, the pink word button, the hint.
void inPlay(Script& s) {
    s.loadLevel(1);
    leaveStartWindow(s, true);
    s.touchCell(0, 2);
    s.touchCell(1, 2);
    s.step(0.2);
}
void translationWindow(Script& s) {
    s.loadLevel(1);
    leaveStartWindow(s, true);
    for (int x : {0, 1, 2}) s.touchCell(x, 2);
    s.click("EigoButton");
    s.step(0.6);
}
void winPopup(Script& s) {
    s.loadLevel(1);
    clearShippedLevel1(s);
}
// The fixture's level 2 of one move: CAT spends it.
void outOfMoves(Script& s) {
    s.loadLevel(2);
    leaveStartWindow(s, false);
    spellRow(s, 1);
}
void losePopup(Script& s) {
    outOfMoves(s);
    s.click("NoButton");
    s.step(3);
}
void pausePopup(Script& s) {
    s.loadLevel(2);
    leaveStartWindow(s, false);
    s.click("PauseButton");
    s.step(0.6);
}
void wordBook(Script& s) {
    s.add({{"op", "addwords"}, {"words", {"cat", "dog", "sun", "apple", "rainbow"}}});
    s.load(kHome);
    changeScene(s, "WordBookButton");
}
void wordBookTranslation(Script& s) {
    wordBook(s);
    s.add({{"op", "openword"}, {"index", 0}});
    s.step(0.6);
}
void settingsPopup(Script& s) {
    home(s);
    s.click("SettingsButton");
    s.step(0.6);
}
void howToPlayPage1(Script& s) {
    home(s);
    s.click("HowToPlayButton");
    s.step(0.6);
}
void howToPlayPage8(Script& s) {
    howToPlayPage1(s);
    for (int page = 2; page <= 8; ++page) {
        s.click("Button Next");
        s.step(0.2);
    }
}

// Level 1's first tap opens the how-to-play popup over the stage.
void stageHowToPlay(Script& s) {
    s.loadLevel(1);
    leaveStartWindow(s, false);
}

struct Screen {
    const char* name;
    std::function<void(Script&)> script;
    bool fixtureLevels;  // the one-move level 2
    PixelRect panel;     // in the 540 x 960 picture
    Rgb panelColour;
};

// Names the case in test listings.
void PrintTo(const Screen& c, std::ostream* os) { *os << c.name; }

class Screenshots : public ::testing::TestWithParam<Screen> {};

// Decodes UTF-8 into code points (a stray byte counts as itself).
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out += cp;
        i += static_cast<size_t>(length);
    }
    return out;
}

bool japaneseScript(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}
bool latinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The visible texts of a screen written in the other language's script (the
// credits, names of software and licences, are not walked). Allowed:
// the English words the player makes (the word button, the word of a meaning,
// a result popup's list of the stage's words with their meanings, the word book's words, its letter keys and search),
// the game's name, each language's own name on the language choice, and on English screens the Japanese meanings the
// game teaches.
std::string otherScript(const Json& state, bool japanese) {
    static const std::set<std::string> words = {"EigoButton", "EngText",    "EngWordText",
                                                "IpaText",    "SearchText", "WordsText"};
    std::string faults;
    for (const Json& t : state["texts"]) {
        const std::string object = t["object"];
        std::string text = t["text"];
        if (words.count(object) || words.count(t.value("parent", "")) || text == "日本語" || text == "English") continue;
        if (!japanese && (object == "JapText" || object == "MeaningText")) continue;
        const std::string parent = t.value("parent", "");
        if (parent.size() == 4 && parent.rfind("Key", 0) == 0) continue;  // the word book's letter keys
        for (size_t at; (at = text.find("Pellume")) != std::string::npos;) text.erase(at, 7);
        for (size_t open; (open = text.find('<')) != std::string::npos;) {  // colour markup is not shown
            const size_t close = text.find('>', open);
            if (close == std::string::npos) break;
            text.erase(open, close - open + 1);
        }
        for (char32_t c : codePoints(text))
            if (japanese ? latinLetter(c) : japaneseScript(c)) {
                faults += object + ": \"" + std::string(t["text"]) + "\"\n";
                break;
            }
    }
    return faults;
}

TEST_P(Screenshots, BothLanguagesShowTheScreenWithItsOwnTexts) {
    const Screen& screen = GetParam();
    GameFolder folder;
    RunOptions options;
    options.ads = false;  // no banner over the screen
    if (screen.fixtureLevels) options.resources = writeFixtureLevels(folder, {{2, oneMoveLevel2()}});

    Script script;
    screen.script(script);
    const size_t state = script.op("state");
    for (const char* lang : {"ja", "en"}) {
        options.lang = lang;
        options.screenshot = folder.root() / (std::string(screen.name) + "_" + lang + ".png");
        // Each language plays from a fresh start.
        std::filesystem::remove_all(folder.dataDir());
        RunResult r = folder.run(script, options);
        ASSERT_EQ(r.status, 0) << lang << "\n" << r.log;
        ASSERT_EQ(r.errors(), "") << lang;
        EXPECT_EQ(otherScript(r[state], std::string(lang) == "ja"), "") << lang << ": a text in the other language";
    }

    const Picture ja(folder.root() / (std::string(screen.name) + "_ja.png"));
    const Picture en(folder.root() / (std::string(screen.name) + "_en.png"));
    ASSERT_TRUE(ja.ok());
    ASSERT_TRUE(en.ok());
    for (const Picture* p : {&ja, &en}) {
        const char* lang = p == &ja ? "ja" : "en";
        EXPECT_EQ(p->width(), 540);
        EXPECT_EQ(p->height(), 960);
        EXPECT_LT(p->largestColourShare(), 0.5) << lang << ": not one flat colour";
        EXPECT_GT(p->share(screen.panel, screen.panelColour, 10), 0.97) << lang << ": the panel is where it belongs";
    }
    EXPECT_GT(ja.differingPixels(en, 40), 400) << "the Japanese and English texts differ";
}

// Each panel rectangle lies in an empty stretch of the panel, clear of texts and pictures.
INSTANTIATE_TEST_SUITE_P(
    Screens, Screenshots,
    ::testing::Values(Screen{"Home", home, false, {145, 455, 40, 20}, kStartOrange},
                      Screen{"LevelSelect", levelSelect, false, {340, 75, 50, 20}, kMapHeader},
                      Screen{"PlayPopup", playPopup, false, {80, 600, 70, 25}, kCard},
                      Screen{"StageStartWindow", startWindow, false, {80, 300, 380, 90}, kCard},
                      Screen{"StageInPlay", inPlay, false, {145, 35, 70, 40}, kWhite},
                      Screen{"TranslationWindow", translationWindow, false, {115, 470, 300, 100}, kCard},
                      Screen{"WinPopup", winPopup, false, {80, 626, 60, 12}, kCard},
                      Screen{"LosePopup", losePopup, true, {80, 400, 100, 110}, kCard},
                      Screen{"OutOfMovesPopup", outOfMoves, true, {80, 320, 100, 60}, kCard},
                      Screen{"PausePopup", pausePopup, false, {80, 665, 380, 40}, kCard},
                      Screen{"WordBook", wordBook, false, {30, 820, 480, 90}, kListPanel},
                      Screen{"WordBookTranslation", wordBookTranslation, false, {115, 470, 300, 100}, kCard},
                      Screen{"SettingsPopup", settingsPopup, false, {70, 690, 95, 25}, kCard},
                      Screen{"HowToPlayPage1", howToPlayPage1, false, {42, 320, 30, 260}, kCard},
                      Screen{"HowToPlayPage8", howToPlayPage8, false, {42, 320, 30, 260}, kCard},
                      Screen{"StageHowToPlay", stageHowToPlay, false, {42, 320, 30, 260}, kCard}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace e2e
