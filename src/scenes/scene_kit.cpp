/*
 * Builds the recurring pieces of a scene, so that each builder call is one object with its
 * settings. The interface helpers stack up: node creates a placed child, label and picture add a
 * text or an image to it, and button adds a click target to a picture. Each returns the piece it
 * made as a reference, for further settings by the caller. Nothing is kept between calls.
 */
#include "scenes/scene_kit.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/letterbox.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/fix_resolution_camera.h"

namespace scene_kit {

engine::GameObject& mainCamera(engine::Scene& scene) {
    engine::GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
    camera.addComponent<FixResolutionCamera>().targetResolution = engine::kPortraitScreen;
    return camera;
}

engine::GameObject& canvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject& root = scene.createObject(std::move(name));
    root.addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
    // Called for its effect on the root; the result is not needed here.
    engine::RectTransform::of(root);
    return root;
}

engine::GameObject& node(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = parent.createChild(std::move(name));
    auto& rect = engine::RectTransform::of(o);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    return o;
}

engine::Text& label(engine::GameObject& parent, std::string name, std::string text, engine::Vec2 at,
                    engine::Vec2 size, int fontSize, engine::Color color, engine::TextAnchor align) {
    engine::GameObject& o = node(parent, std::move(name), at, size);
    auto& t = o.addComponent<engine::Text>(std::move(text));
    t.setFontSize(fontSize);
    t.setColor(color);
    t.setAlignment(align);
    return t;
}

engine::Image& picture(engine::GameObject& parent, std::string name, std::string_view path, engine::Vec2 at,
                       engine::Vec2 size, engine::Color tint) {
    engine::GameObject& o = node(parent, std::move(name), at, size);
    // An empty path skips the sprite lookup and leaves a plain image that shows only its tint.
    auto& image = path.empty() ? o.addComponent<engine::Image>() : o.addComponent<engine::Image>(engine::Sprites::get(path));
    image.setColor(tint);
    return image;
}

engine::Button& button(engine::GameObject& parent, std::string name, std::string_view path, engine::Vec2 at,
                       engine::Vec2 size, std::function<void()> click) {
    engine::Image& image = picture(parent, std::move(name), path, at, size);
    auto& b = image.gameObject().addComponent<engine::Button>();
    // The picture just made is the graphic that reflects the button's state.
    b.setTargetGraphic(&image);
    // An empty function is not added, since calling one throws std::bad_function_call.
    if (click) b.onClick().add(std::move(click));
    return b;
}

// Adds the renderer to the given object itself, not to a child, so position and scale remain the
// caller's.
engine::SpriteRenderer& sprite(engine::GameObject& object, std::string_view path) {
    return object.addComponent<engine::SpriteRenderer>(engine::Sprites::get(path));
}

}  // namespace scene_kit
