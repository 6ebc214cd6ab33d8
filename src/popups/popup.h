#pragma once
// Popup: the base of every dialog. A popup is a copy of a template under
// "Canvas"; behind it lies a dimmed full-screen background that fades in
// (0.4 s) and out (0.2 s). Closing plays the template's "Close" animation
// and destroys popup and background `destroyTime` seconds later. All waits
// count game time, so they stand still while an advertisement holds the
// time scale at 0.
//
// Popups of one kind (one template) never stack: an opener asks openOfKind
// first. A popup that holds the stage (pause, how-to-play, the out-of-moves
// offer) sets holdsGamePause; bGamePause clears only when the last popup
// holding it closes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"

namespace Brisel {

class Popup : public engine::Component {
public:
    static constexpr engine::Color kDefaultBackground{10 / 255.0f, 10 / 255.0f, 10 / 255.0f, 0.6f};

    engine::Color backgroundColor = kDefaultBackground;   // laid by AddBackground
    engine::Color backgroundColor2 = kDefaultBackground;  // laid by AddBackground2
    float destroyTime = 0.5f;                              // from closing to destruction
    engine::ObjectHandle m_background;                     // the background this popup laid
    bool holdsGamePause = false;                           // set bGamePause for as long as it is open

    virtual void Open();
    void Open2();
    void AddBackground();
    void AddBackground2();
    void RemoveBackground();
    virtual void Close();
    // Closes the translation popup. Over the stage it was opened as a window
    // (no background): whoever opened it hears of the close through onWindowClosed.
    void Close2();
    std::function<void()> onWindowClosed;
    engine::Task RunPopupDestroy();

    // Open: not yet closing.
    bool isOpen() const { return !closing_; }
    // The template this popup was copied from; empty when no opener made it.
    const std::string& kind() const { return kind_; }
    void setKind(std::string kind) { kind_ = std::move(kind); }
    // An open popup copied from the template of that name, or nullptr.
    static Popup* openOfKind(engine::Engine& engine, std::string_view kind);

protected:
    // "Open" to "Close" on the popup's animation, when it is in "Open".
    void playCloseAnimation();
    // This popup closes: it stops holding the stage, and bGamePause clears
    // unless another open popup still holds it.
    void releaseGamePause();
    void markClosing() { closing_ = true; }

private:
    void layBackground(engine::Color color, const char* name);

    std::string kind_;
    bool closing_ = false;
};

}  // namespace Brisel
