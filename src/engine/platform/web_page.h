#pragma once
// The page around the game in a browser, as the engine sees it: the page
// learns each shown frame (tests read the first one's time), keeps the data
// folder in IndexedDB, and reports the safe area and the browser's language.
// Only the browser build has it.
namespace engine {

class WebPage {
public:
    // After every frame. From the second on (the first is on screen by then),
    // once the page has brought the databases shipped as SQL text (a package
    // of their own, fetched after the first frame), they are made into the
    // data folder where missing or out of date.
    static void frameShown();
    // Copies the data folder to IndexedDB; a call during a copy runs again after it.
    static void saveDataFolder();
};

}  // namespace engine
