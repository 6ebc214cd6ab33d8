#pragma once
// LosePopController: fills the failed stage's popup when it opens: why the
// stage ended (no moves left, or the time ran out), how many animals were
// rescued of how many, and the words made in the stage with their first
// meaning. It sits beside the popup's WinLosePopup.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class LosePopController : public engine::Component {
public:
    engine::Handle<engine::Text> ReasonText;
    engine::Handle<engine::Text> RescuedText;
    engine::Handle<engine::Text> WordsText;
    static constexpr std::size_t kWordLines = 4;

protected:
    void awake() override;
};
