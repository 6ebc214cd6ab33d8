#pragma once
// ScoreLiner: one floating text (a word's points, a rescue, the moves bonus
// or the clear banner). It animates its own object, destroys it when done
// and hands the end back to the score step through the global flags:
//   word / rescue text  rises kRise units over 2 s (between the translation
//                       window's top and the status bar), fades in for 0.2 s, holds,
//                       fades out over the last second; then clears its Now flag
//   moves text          stands for 2 s and fades out in the last 5 %; given a
//                       flyTarget, it stands for 0.9 s, then flies into that
//                       place (the score) shrinking and fading, and pops the
//                       flyTargetObject when it arrives: still 2 s in all
//   clear banner        bursts in (0.35 s), stands for 4 s in all; half-way it
//                       raises the moves bonus (once), at the end it raises
//                       bGameClearEnd; a tap after its first half second ends
//                       it at once, raising the bonus first if it is still due
// Positions are local positions under the parent; on a canvas they are the
// anchored positions of the text's rectangle, which the popup pins at the
// canvas's bottom centre, so (0, 1400) stands 1400 units above the bottom
// edge. Every step counts the scaled frame time, so the texts stand still
// while the time scale is 0.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {
class Text;
}

class ScoreLiner : public engine::Component {
public:
    static inline const int SCORE = 0;
    static inline const int RESCUE = 1;
    static inline const int GAMECLEAR = 2;
    static inline const int MOVES = 3;
    static constexpr float kRise = 160;
    // The flying moves text stands kFlyStand s, then flies kFlyTime s into the score.
    static constexpr float kFlyStand = 0.9f;
    static constexpr float kFlyTime = 0.8f;

    engine::Vec2 startPosition;
    engine::Handle<engine::Text> ScoreText;  // the label on the same object
    bool iMove = false;                      // a rising text is moving
    int score_kind = SCORE;
    std::optional<engine::Vec2> flyTarget;  // the moves text's landing place, when it flies
    engine::ObjectHandle flyTargetObject;   // popped when the moves text lands

    void UpperScore(int score);
    void UpperRescue(int count);
    void MovesScore(int count);
    void GameClear();

    engine::Task MoveTo(engine::Vec3 fromPos, engine::Vec3 toPos, float duration);
    engine::Task TransparentHalfOut(float duration);
    engine::Task FlyToTarget(float duration);

    // 50 x (n + (n-1)(n-2)/2) for n letters, 50 for none: the word's points.
    static int wordPoints(int letters);
    // Opacity of a rising text at progress t (0..1) and of a standing one.
    static float riseOpacity(float t);
    static float standOpacity(float t);
    // The banner's size while it bursts in, at `seconds` since it came (1 from 0.35 s on).
    static float burstScale(float seconds);

    // The text's place: its anchored position (with the transform's z) on a
    // canvas, its local position elsewhere.
    engine::Vec3 place() const;
    void setPlace(engine::Vec3 at);

protected:
    void awake() override;

private:
    void rise();
    void setText(const std::string& text);
    void setOpacity(float alpha);
    void finish();
};
