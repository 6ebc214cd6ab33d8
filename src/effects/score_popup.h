#pragma once
// ScorePopup: on "GameRoot" beside PuzzleMain. Each operation makes one
// floating text from a template, pins it at the bottom centre of
// "ScoreCanvas" 1400 units up (1700 for the clear banner) and starts its
// ScoreLiner. Several texts may be alive at once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/core/vec3.h"

namespace engine {
class Canvas;
}
class ScoreLiner;

class ScorePopup : public engine::Component {
public:
    engine::Template ScoreTemplate;      // word, rescue and moves texts
    engine::Template GameClearTemplate;  // the clear banner
    engine::Handle<engine::Canvas> m_canvas;  // of "ScoreCanvas", found on creation
    engine::Vec3 startPosition;

    virtual void GameClearOutput();
    virtual void MovesOutput(int count);
    virtual void ScoreOutput(int length);
    virtual void RescueOutput(int count);

protected:
    void awake() override;

private:
    // A fresh text at startPosition under the canvas; null when the template is empty.
    ScoreLiner* make(const engine::Template& from, engine::Vec3 at);
};
