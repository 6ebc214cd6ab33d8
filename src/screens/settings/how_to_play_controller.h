#pragma once
// HowToPlayController: the page turner of the how-to-play popup, beside its
// Popup. The popup holds two sets of pages, "JapObject" and "EngObject";
// each set stacks its pages "PlayJap1".."PlayJap7" (or "PlayEng…") over the
// eighth, so hiding the top page shows the next one. Only the set of the
// player's language stays visible.
//
// The popup holds the stage while it is open: creation sets bGamePause and
// the Popup's Close clears it (also when opened outside a stage).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class HowToPlayController : public engine::Component {
public:
    static constexpr int kLastPage = 8;
    static constexpr const char* kNextButtonName = "Button Next";

    int page_no = 1;
    engine::ObjectHandle JapObject;
    engine::ObjectHandle EngObject;
    engine::Handle<engine::Text> pagenotext;

    // "Button Next": hides the page on top; on the last page the button goes too.
    void NextButton();

protected:
    void awake() override;

private:
    void showPageNumber();

    engine::ObjectHandle nextButton_;  // "Button Next" of this popup, looked up on creation
};
