#pragma once
// How the stage opens its popups. The popup kit and the popups themselves sit
// above the stage, so the scene that builds the stage hands it these; a hook
// left empty opens nothing.
#include <functional>

namespace engine {
class Engine;
class GameObject;
class Template;
}  // namespace engine

struct PopupHooks {
    // The translation window over the board; closed() runs when the player closes it.
    std::function<void(engine::GameObject& stage, std::function<void()> closed)> openTranslation;
    // The out-of-moves offer.
    std::function<void(engine::GameObject& stage)> openOutOfMoves;
    std::function<void(engine::Engine& engine)> openHowToPlay;
    // A copy of a result popup, opened with its dimmed background.
    std::function<void(engine::Engine& engine, const engine::Template& popup)> openResultPopup;
};
