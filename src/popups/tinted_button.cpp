/*
 * Pointer events keep two flags, inside and pressed; the images darken when both become true and
 * brighten when that ends. Each change starts one task per image, and tints_ shares the records
 * with those tasks so that onDisable can finish them early.
 */
#include "popups/tinted_button.h"

#include "engine/core/game_object.h"

namespace Brisel {

void TintedButton::onPointerEnter(engine::PointerEventData&) {
    m_pointerInside = true;
    if (m_pointerPressed) Press();
}

void TintedButton::onPointerExit(engine::PointerEventData&) {
    m_pointerInside = false;
    if (m_pointerPressed) Unpress();
}

void TintedButton::onPointerDown(engine::PointerEventData&) {
    m_pointerPressed = true;
    if (m_pointerInside) Press();
}

void TintedButton::onPointerUp(engine::PointerEventData&) {
    m_pointerPressed = false;
    // Leaving while pressed has already brightened the images, so a release outside must not do it
    // again.
    if (!m_pointerInside) return;
    Unpress();
    m_OnClick.invoke();
}

void TintedButton::Press() {
    if (isActiveAndEnabled()) tint(-1);
}

void TintedButton::Unpress() {
    if (isActiveAndEnabled()) tint(+1);
}

void TintedButton::tint(float direction) {
    std::erase_if(tints_, [](const std::shared_ptr<Tint>& t) { return t->stepsLeft == 0; });
    const float step = direction * m_colorOffset / kTintSteps;
    // Inactive images too: one shown later must not miss the darken and get the brighten.
    for (engine::Image* image : gameObject().getComponentsInChildren<engine::Image>(true)) {
        auto record = std::make_shared<Tint>(Tint{image, step, kTintSteps});
        tints_.push_back(record);
        startTask(RunTint(record));
    }
}

// A release after 5 darkening steps leaves 15 to run beside 20 brightening ones: -0.05 - 0.15 +
// 0.2 = 0.
void TintedButton::applySteps(Tint& tint, int steps) {
    // Counted before the image check, so the task also ends when its image is gone.
    tint.stepsLeft -= steps;
    engine::Image* image = tint.image.get();
    if (!image) return;
    engine::Color c = image->color();
    const float amount = tint.step * static_cast<float>(steps);
    c.r += amount;
    c.g += amount;
    c.b += amount;
    image->setColor(c);
}

engine::Task TintedButton::RunTint(std::shared_ptr<Tint> tint) {
    while (tint->stepsLeft > 0) {
        applySteps(*tint, 1);
        if (tint->stepsLeft > 0) co_await engine::waitSeconds(kTintStepSeconds);
    }
}

void TintedButton::onDisable() {
    // Its tasks stop (or, merely disabled, find nothing left to do).
    for (const auto& tint : tints_)
        if (tint->stepsLeft > 0) applySteps(*tint, tint->stepsLeft);
    // The tasks still own their records, now at zero steps.
    tints_.clear();
}

}  // namespace Brisel
