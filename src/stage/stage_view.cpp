/*
 * Finds the fitting component on an object and makes one visible or audible change through it.
 * Labels and pictures exist in a screen form and a world form; their helpers try one, then the
 * other, and do nothing when both are missing. Text changes end in write, and captions first pass
 * through captionObject, which may step down to a child. Button colours and animal wells have
 * ordering and placing rules of their own.
 */
#include "stage/stage_view.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/system_language.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/language_choice.h"

namespace stage_view {

namespace {

// Unchanged texts are not written again, so a label set every frame costs nothing.
template <class Label>
void write(Label& label, const std::string& text) {
    if (label.text() != text) label.setText(text);
}

// The object's own label wins; after that a Text anywhere below it comes before any WorldText. The
// const_cast lets captionText, which only reads, share this search with setCaption.
engine::GameObject* captionObject(const engine::GameObject& object) {
    if (hasLabel(object)) return const_cast<engine::GameObject*>(&object);
    if (auto* text = object.getComponentInChildren<engine::Text>(true)) return &text->gameObject();
    if (auto* text = object.getComponentInChildren<engine::WorldText>(true)) return &text->gameObject();
    return nullptr;
}

}  // namespace

bool hasLabel(const engine::GameObject& object) {
    return object.getComponent<engine::Text>() || object.getComponent<engine::WorldText>();
}

// With both kinds on one object only the Text is written. labelText looks in the same order, so it
// reads back what was set here.
void setLabel(engine::GameObject& object, const std::string& text) {
    if (auto* label = object.getComponent<engine::Text>())
        write(*label, text);
    else if (auto* world = object.getComponent<engine::WorldText>())
        write(*world, text);
}

void setLabel(engine::Engine& engine, std::string_view objectName, const std::string& text) {
    if (auto* object = engine.find(objectName)) setLabel(*object, text);
}

std::string labelText(const engine::GameObject& object) {
    if (auto* label = object.getComponent<engine::Text>()) return label->text();
    if (auto* world = object.getComponent<engine::WorldText>()) return world->text();
    return {};
}

void setCaption(engine::GameObject& object, const std::string& text) {
    if (auto* caption = captionObject(object)) setLabel(*caption, text);
}

std::string captionText(const engine::GameObject& object) {
    auto* caption = captionObject(object);
    return caption ? labelText(*caption) : std::string();
}

void fireTrigger(engine::GameObject& object, std::string_view trigger) {
    if (auto* animator = object.getComponent<engine::Animator>()) animator->setTrigger(std::string(trigger));
}

void playClip(engine::GameObject& object, std::string_view path) {
    // The source is checked before the clip is fetched, so nothing is looked up for an object that
    // cannot play it.
    auto* source = object.getComponent<engine::AudioSource>();
    if (!source) return;
    engine::AudioClip clip = engine::AudioClips::get(path);
    if (clip) source->playOneShot(clip);
}

void playOwnSound(engine::GameObject& object) {
    if (auto* source = object.getComponent<engine::AudioSource>()) source->play();
}

// Only the first kind found is changed: an object with a SpriteRenderer keeps its Image as it was.
void setPictureAlpha(engine::GameObject& object, float alpha) {
    if (auto* renderer = object.getComponent<engine::SpriteRenderer>())
        renderer->setColor(renderer->color().withAlpha(alpha));
    else if (auto* image = object.getComponent<engine::Image>())
        image->setAlpha(alpha);
}

void setSprite(engine::GameObject& object, const engine::Sprite& sprite) {
    if (auto* renderer = object.getComponent<engine::SpriteRenderer>())
        renderer->setSprite(sprite);
    else if (auto* image = object.getComponent<engine::Image>())
        image->setSprite(sprite);
}

void setPicture(engine::GameObject& object, std::string_view path) { setSprite(object, engine::Sprites::get(path)); }

void setButtonColors(engine::GameObject& button, const engine::Color& normal, const engine::Color& highlighted,
                     const engine::Color& pressed, const engine::Color& disabled) {
    auto* control = button.getComponent<engine::Selectable>();
    if (!control) return;
    engine::ColorBlock colors = control->colors();  // the multiplier and fade stay
    colors.normalColor = normal;
    colors.selectedColor = normal;  // a button just pressed keeps its state's colour
    colors.highlightedColor = highlighted;
    colors.pressedColor = pressed;
    colors.disabledColor = disabled;
    // A new colour set is a new judgement: it shows at once. Faded in, a word
    // spelled right after a non-word would still be pink for a few frames.
    const float fade = colors.fadeDuration;
    colors.fadeDuration = 0;
    control->setColors(colors);
    colors.fadeDuration = fade;  // hover and press still fade
    // This second call carries the same colours as the first, so it only puts the fade time back
    // and leaves nothing to fade.
    control->setColors(colors);
}

engine::Vec2 animalWellAt(int index, int shown) {
    // The row spans canvas x -264 to 492 at y 709.5; a well is 240 wide and 258 apart from the next.
    constexpr float kRowCentre = 114;
    constexpr float kPitch = 258;
    // Half the span of the shown wells is taken off the centre. Three wells start at 114 - 258 =
    // -144 and stand at -144, 114 and 372; two stand at -15 and 243; a single one stands at 114.
    const float first = kRowCentre - kPitch * static_cast<float>(shown - 1) / 2;
    return {first + kPitch * static_cast<float>(index), 709.5f};
}

// Needs two passes, because each position depends on how many wells are shown in total. With
// counts {2, 0, 5} two are shown: well 1 goes to -15, well 2 is hidden and well 3 goes to 243.
void layoutAnimalWells(engine::Engine& engine, const std::array<int, 3>& counts) {
    int shown = 0;
    for (int count : counts) shown += count > 0 ? 1 : 0;
    int place = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        engine::GameObject* well = engine.find("AnimalWell" + std::to_string(i + 1), true);
        if (!well) continue;
        const bool on = counts[i] > 0;
        // StageStatus runs this layout on every refresh, so the state and the position are written
        // only when they differ.
        if (well->activeSelf() != on) well->setActive(on);
        if (!on) continue;
        // place advances only for a shown well, which closes the gap a hidden one would leave.
        const engine::Vec2 at = animalWellAt(place++, shown);
        auto& rect = engine::RectTransform::of(*well);
        if (rect.anchoredPosition().x != at.x || rect.anchoredPosition().y != at.y) rect.setAnchoredPosition(at);
    }
}

bool systemLanguageIsJapanese() { return LanguageChoice::japanese(); }

}  // namespace stage_view
