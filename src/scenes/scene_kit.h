#pragma once
// Small builders for scene data: interface nodes, labels, pictures and
// buttons on a canvas (positions and sizes in canvas units, centre-anchored
// unless stated), and world sprites. They keep the scene builders a list of
// objects with their settings.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace scene_kit {

// The outline colour of the art, used for dark labels.
inline constexpr engine::Color kCocoa = engine::Color::bytes(0x5B, 0x3A, 0x29);
inline constexpr engine::Color kCream = engine::Color::bytes(0xFF, 0xF8, 0xE7);

// The scene's "Main Camera" (tagged "MainCamera", 10 units in front of the
// world), kept at the portrait aspect by a screen-fitting camera.
engine::GameObject& mainCamera(engine::Scene& scene);
// A root canvas drawn over the world (1080 x 1920 reference).
engine::GameObject& canvas(engine::Scene& scene, std::string name, int sortingOrder);
// An empty interface node at `at` (its centre) of the given size.
engine::GameObject& node(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size);
engine::Text& label(engine::GameObject& parent, std::string name, std::string text, engine::Vec2 at,
                    engine::Vec2 size, int fontSize, engine::Color color = kCocoa,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A picture by resource path ("" for a flat rectangle of `tint`).
engine::Image& picture(engine::GameObject& parent, std::string name, std::string_view path, engine::Vec2 at,
                       engine::Vec2 size, engine::Color tint = engine::Color::white());
// A button on a picture; `click` runs on every click.
engine::Button& button(engine::GameObject& parent, std::string name, std::string_view path, engine::Vec2 at,
                       engine::Vec2 size, std::function<void()> click = {});
// A world sprite by resource path at a local position.
engine::SpriteRenderer& sprite(engine::GameObject& object, std::string_view path);

}  // namespace scene_kit
