#include "popups/transition.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Brisel {

engine::ObjectHandle Transition::m_canvas;

bool Transition::running() {
    const engine::GameObject* canvas = m_canvas.get();
    return canvas && !canvas->destroyQueued();
}

void Transition::LoadLevel(engine::Engine& engine, const std::string& level, float duration, engine::Color color) {
    if (running()) {
        engine::Log::info("Transition: a scene change is already running; the change to \"" + level +
                          "\" is ignored");
        return;
    }
    engine::GameObject& object = engine.createObject("Transition");
    auto& transition = object.addComponent<Transition>();
    transition.StartFade(level, duration, color);
    if (engine::GameObject* canvas = transition.canvas_.get()) {
        object.setParent(canvas);
        object.setAsLastSibling();
    }
}

void Transition::awake() { makeCanvas(); }

// Made once per transition, on creation (or by the first fade, when creation
// waits for a scene build that is still under way).
void Transition::makeCanvas() {
    if (canvasMade_) return;
    canvasMade_ = true;
    engine::GameObject& canvas = engine().createObject("TransitionCanvas");
    canvas.addComponent<engine::Canvas>().setSortingOrder(kSortingOrder);
    engine().scenes().dontDestroyOnLoad(canvas);
    canvas_ = &canvas;
    m_canvas = canvas_;
}

void Transition::StartFade(const std::string& level, float duration, engine::Color fadeColor) {
    startTask(RunFade(level, duration, fadeColor));
}

engine::GameObject& Transition::makeOverlay(engine::GameObject& canvas, engine::Color color) {
    engine::GameObject& overlay = engine().createObject("TransitionOverlay", &canvas);
    auto& image = overlay.addComponent<engine::Image>(engine::Sprite::solid(color));
    // Until the new scene is loaded the overlay takes every press: the buttons of
    // the scene that is leaving take none (a Next during the fade to the map).
    image.setRaycastTarget(true);
    image.setAlpha(0);
    overlay.transform().setLocalScale(engine::Vec3::one());
    // Stretched over the canvas: the whole screen, whatever its shape.
    auto& rect = engine::RectTransform::of(overlay);
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    overlay.setAsFirstSibling();
    return overlay;
}

void Transition::setOverlayAlpha(float alpha) {
    if (engine::GameObject* overlay = m_overlay.get())
        if (auto* image = overlay->getComponent<engine::Image>()) image->setAlpha(alpha);
}

engine::Task Transition::RunFade(std::string level, float duration, engine::Color fadeColor) {
    makeCanvas();
    engine::GameObject* canvas = canvas_.get();
    if (!canvas) co_return;
    m_overlay = &makeOverlay(*canvas, fadeColor);
    const engine::Time& time = engine().time();
    const float half = duration * 0.5f;

    float t = 0;
    while (t < half) {
        t += time.deltaTime();
        setOverlayAlpha(std::clamp(t / half, 0.0f, 1.0f));
        co_await engine::endOfFrame();
    }
    setOverlayAlpha(1);
    co_await engine::endOfFrame();

    // Queued to the end of this frame; the canvas, and this task with it, stay.
    engine().scenes().loadScene(level);
    if (engine::GameObject* overlay = m_overlay.get())
        if (auto* image = overlay->getComponent<engine::Image>()) image->setRaycastTarget(false);

    t = 0;
    while (t < half) {
        t += time.deltaTime();
        setOverlayAlpha(std::clamp(1 - t / half, 0.0f, 1.0f));
        co_await engine::endOfFrame();
    }
    setOverlayAlpha(0);
    co_await engine::endOfFrame();
    if (engine::GameObject* own = canvas_.get()) own->destroy();
}

}  // namespace Brisel
