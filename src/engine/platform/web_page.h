#pragma once
// The page around the game in a browser, as the engine sees it: the page
// learns each shown frame (tests read the first one's time), keeps the data
// folder in IndexedDB, and reports the safe area and the browser's language.
// Only the browser build has it.
namespace engine {

class WebPage {
public:
    // After every frame. After the second (the first is on screen by then),
    // databases shipped as SQL text are made once into the data folder.
    static void frameShown();
    // Copies the data folder to IndexedDB; a call during a copy runs again after it.
    static void saveDataFolder();
};

}  // namespace engine
