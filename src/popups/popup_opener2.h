#pragma once
// PopupOpener2: a second opener for an object that already carries a
// PopupOpener (the stage's controller opens the translation window with the
// first and the out-of-moves popup with this one). Its OpenPopup behaves as
// PopupOpener::OpenPopup.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Canvas;
}

namespace Brisel {

class PopupOpener2 : public engine::Component {
public:
    engine::Template popupPrefab;
    engine::Handle<engine::Canvas> m_canvas;

    virtual void OpenPopup();

protected:
    void awake() override;
};

}  // namespace Brisel
