#pragma once
// Pieces of a player's session, appended to a script: what a player does,
// with the game time each step needs (popups grow open in about 0.4 s, a
// faded scene change takes 1 s, a stage clear counts its bonus for a few
// seconds before the win popup).
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_run.h"

namespace e2e {

inline constexpr const char* kHome = "HomeScenePortrait";
inline constexpr const char* kLevelSelect = "LevelScenePortrait";
inline constexpr const char* kStage = "GameScenePortrait";
inline constexpr const char* kWordBook = "WordBookScenePortrait";

// Presses a scene-change button and waits out the whole fade.
void changeScene(Script& s, const std::string& button);
// The game's first screen, then START to the level select.
void homeToLevelSelect(Script& s);
// A tap anywhere leaves the start window; on level 1 it also opens the
// how-to-play popup, which is closed again.
void leaveStartWindow(Script& s, bool closeHowToPlay);
// Taps the cells in order, presses the word button, and closes the
// translation window once it is open. Answers the word button's press.
size_t spell(Script& s, const std::vector<std::pair<int, int>>& cells);
// The three letters of row y from the left: CAT, DOG and SUN on level 1.
size_t spellRow(Script& s, int y);
// The shipped level 1 from its start window to the win popup: CAT, DOG, SUN.
void clearShippedLevel1(Script& s);

}  // namespace e2e
