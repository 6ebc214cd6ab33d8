#pragma once
// The stage's few ways of touching what the player sees and hears: labels
// by object, animation triggers, one-shot sounds, picture opacity. Kept in
// one place so the rules files read as rules.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"

namespace engine {
class Engine;
class GameObject;
struct Color;
class Sprite;
}  // namespace engine

namespace stage_view {

// The text of the label on the object itself (a screen label or a world text).
void setLabel(engine::GameObject& object, const std::string& text);
// The label of the first active object of that name; a missing one is skipped.
void setLabel(engine::Engine& engine, std::string_view objectName, const std::string& text);
// The label on the object or, failing that, the first one below it (a button's caption).
void setCaption(engine::GameObject& object, const std::string& text);
std::string captionText(const engine::GameObject& object);
std::string labelText(const engine::GameObject& object);
bool hasLabel(const engine::GameObject& object);

void fireTrigger(engine::GameObject& object, std::string_view trigger);
// Loads the clip at path and plays it once on the object's sound source.
void playClip(engine::GameObject& object, std::string_view path);
// Plays the object's own sound source (a block's tap sound).
void playOwnSound(engine::GameObject& object);
// The picture opacity of the object's sprite, its colour kept.
void setPictureAlpha(engine::GameObject& object, float alpha);
// Gives the object's sprite renderer (or image) the picture at path.
void setPicture(engine::GameObject& object, std::string_view path);
void setSprite(engine::GameObject& object, const engine::Sprite& sprite);
// Replaces the four state colours of the button on the object, keeping its other settings;
// the new colour shows at once.
void setButtonColors(engine::GameObject& button, const engine::Color& normal, const engine::Color& highlighted,
                     const engine::Color& pressed, const engine::Color& disabled);

// The status bar's animal wells: the centre (canvas units) of well `index` of
// `shown` wells, spread evenly over the row the three wells fill.
engine::Vec2 animalWellAt(int index, int shown);
// Shows the well "AnimalWellN" of each kind the stage has animals of (count > 0)
// and hides the others, the shown ones centred in the row.
void layoutAnimalWells(engine::Engine& engine, const std::array<int, 3>& counts);

// The player's language (their choice, or the system's) is Japanese.
bool systemLanguageIsJapanese();

}  // namespace stage_view
