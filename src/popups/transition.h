#pragma once
// Transition: one faded change of scene. LoadLevel lays a full-screen overlay
// of one colour on its own canvas, "TransitionCanvas", which survives scene
// loads; the overlay fades in over half the duration, the scene is loaded by
// name, the overlay fades out over the other half, and then the canvas (with
// the "Transition" object and the overlay under it) is destroyed. Every step
// counts game time, so a change stands still while an advertisement holds the
// time scale at 0. A duration of 0 draws one frame under the full overlay.
//
// One change at a time: while a "TransitionCanvas" exists and fades, a further
// LoadLevel (a second tap on a scene-change button) is ignored and logged.
// The overlay does not catch touches.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/render/color.h"

namespace engine {
class Engine;
}

namespace Brisel {

class Transition : public engine::Component {
public:
    // Above every canvas of the game's scenes, below the full-screen ads.
    static constexpr int kSortingOrder = 20000;

    // The overlay root of the latest transition; empty once it is gone.
    static engine::ObjectHandle m_canvas;
    // The full-screen colour image of this transition.
    engine::ObjectHandle m_overlay;

    // Changes to the scene named `level`; ignored while another change runs.
    static void LoadLevel(engine::Engine& engine, const std::string& level, float duration, engine::Color color);
    // True from LoadLevel until the canvas is destroyed at the end of the fade back.
    static bool running();

    void StartFade(const std::string& level, float duration, engine::Color fadeColor);
    engine::Task RunFade(std::string level, float duration, engine::Color fadeColor);

protected:
    void awake() override;

private:
    void makeCanvas();
    engine::GameObject& makeOverlay(engine::GameObject& canvas, engine::Color color);
    void setOverlayAlpha(float alpha);

    bool canvasMade_ = false;
    engine::ObjectHandle canvas_;  // this transition's own canvas (m_canvas may be a newer one)
};

}  // namespace Brisel
