#pragma once
// PopupOpener: on a button or controller that opens one popup template under
// "Canvas". OpenPopup makes a copy at scale 0 (its "Open" animation grows it)
// and lays the dimmed background; OpenWindow makes the copy only (the
// stage's translation window); CloseWindow destroys that window.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Brisel {

class PopupOpener : public engine::Component {
public:
    engine::Template popupPrefab;             // the popup to open
    engine::Handle<engine::Canvas> m_canvas;  // of "Canvas", looked up on creation
    bool bWindow = false;                     // a window is open (OpenWindow until CloseWindow)

    virtual void OpenPopup();
    // The copy made, or nullptr when one of its kind is open already.
    virtual engine::GameObject* OpenWindow();
    virtual void CloseWindow();

    // The copy that OpenWindow makes of the translation popup template "TransPopup".
    static constexpr const char* kWindowName = "TransPopup(Clone)";

protected:
    void awake() override;
};

// Copies `popup` under the canvas at scale 0, active; nullptr for an empty
// template or while a popup of that template is still open.
engine::GameObject* copyPopupUnder(engine::Engine& engine, const engine::Template& popup,
                                   engine::Canvas* canvas);

}  // namespace Brisel
