#pragma once
// ScorePopup: on "GameRoot" beside PuzzleMain. Each operation makes one
// floating text from a template, pins it at the bottom centre of
// "ScoreCanvas" over the board (kTextHeight units up; the clear banner at
// kBannerHeight, the moves bonus lower, at kMovesHeight, from where it flies
// into "Score Amount") and starts its ScoreLiner. The clear also throws
// confetti. Several texts may be alive at once.
#include <functional>
#include <optional>
#include <string>

#include "effects/score_liner.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

class ScorePopup : public engine::Component {
public:
    engine::Template ScoreTemplate;      // word, rescue and moves texts
    engine::Template GameClearTemplate;  // the clear banner
    engine::Handle<engine::Canvas> m_canvas;  // of "ScoreCanvas", found on creation
    engine::Vec3 startPosition;

    // Canvas units above the bottom edge of the 1920-unit canvas: word and
    // rescue texts rise above the translation window's top (about 1400 up)
    // to the status bar's lower edge (about 1570); the banner and the bonus
    // stand over the board's middle.
    static constexpr float kTextHeight = 1410;
    static constexpr float kBannerHeight = 1080;
    static constexpr float kMovesHeight = 880;

    virtual void GameClearOutput();
    // A breaking block's chips, over everything else, at its place in the world.
    void BlockBurstAt(engine::Vec3 world);
    // A rescued animal (its picture, its world place, its size there) flies into the named counter.
    void RescueFlight(const engine::Sprite& animal, engine::Vec3 world, float worldSize, const std::string& counter);
    virtual void MovesOutput(int count);
    // The score label holds `from` while the moves text flies and counts up to
    // `to` as it lands; without a flying text (a skipped clear) it is left alone.
    void CountScoreAsBonusLands(int from, int to, std::function<std::string(int)> format);
    // The count starts as the flying text comes down on the score, so it ends
    // with the banner, before the result popup covers the bar.
    static constexpr float kScoreCountDelay = ScoreLiner::kFlyStand + 0.75f * ScoreLiner::kFlyTime;
    virtual void ScoreOutput(int length);
    virtual void RescueOutput(int count);

protected:
    void awake() override;

private:
    // A fresh text at startPosition under the canvas; null when the template is empty.
    ScoreLiner* make(const engine::Template& from, engine::Vec3 at);
    // The object's centre in this popup's texts' coordinates (above the canvas's bottom centre).
    std::optional<engine::Vec2> placeOnCanvas(const engine::GameObject& object) const;
};
