#include "e2e/flows.h"

namespace e2e {

namespace {

constexpr double kPopupOpens = 0.6;  // a popup's grow animation, with room to spare
constexpr double kFade = 1.2;        // a faded scene change of 1 s, with room to spare
constexpr double kSettle = 1.5;      // blocks break and fall, cats land, play resumes
constexpr double kToWinPopup = 8.0;  // rescue, "CLEAR!", the moves bonus, the popup

}  // namespace

void changeScene(Script& s, const std::string& button) {
    s.click(button);
    s.step(kFade);
}

void homeToLevelSelect(Script& s) {
    s.load(kHome);
    changeScene(s, "StartButton");
}

void leaveStartWindow(Script& s, bool closeHowToPlay) {
    s.touchScreen(270, 900);
    s.step(kPopupOpens);
    if (closeHowToPlay) {
        s.click("CloseButton");
        s.step(kPopupOpens);
    }
}

size_t spell(Script& s, const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [x, y] : cells) s.touchCell(x, y);
    const size_t press = s.click("EigoButton");
    s.step(kPopupOpens);
    s.click("CloseButton");
    s.step(kSettle);
    return press;
}

size_t spellRow(Script& s, int y) { return spell(s, {{0, y}, {1, y}, {2, y}}); }

void clearShippedLevel1(Script& s) {
    leaveStartWindow(s, true);
    for (int y : {2, 1, 0}) spellRow(s, y);
    s.step(kToWinPopup);
}

}  // namespace e2e
