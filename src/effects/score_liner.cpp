/*
 * Runs the life of one floating text, from setting its words to destroying its object. Each
 * starting method stores the kind, and all but the banner's set the text; then one of three tasks
 * moves, scales or fades it frame by frame and ends in finish(). The stored kind decides there
 * which global flag tells the rest of the game that the text is gone, so it has to be set before
 * the task starts.
 */
#include "effects/score_liner.h"

#include <algorithm>

#include "effects/block_feel.h"
#include "effects/confetti.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "state/data_base.h"
#include "state/texts.h"

void ScoreLiner::awake() { ScoreText = getComponent<engine::Text>(); }

// Longer words gain faster than linearly: 3 letters give 50 * (3 + 1) = 200, 4 give 50 * (4 + 3) =
// 350 and 5 give 50 * (5 + 6) = 550.
int ScoreLiner::wordPoints(int letters) {
    if (letters <= 0) return 50;
    return 50 * (letters + (letters - 1) * (letters - 2) / 2);
}

// Progress, not seconds: over a 2 s rise the fade-out begins at 1 s, and at t = 0.75 the opacity
// is 0.5.
float ScoreLiner::riseOpacity(float t) {
    if (t < 0.1f) return t / 0.1f;
    if (t < 0.5f) return 1.0f;
    return 2.0f * (1.0f - t);
}

float ScoreLiner::standOpacity(float t) { return t < 0.95f ? 1.0f : (1.0f - t) / 0.05f; }

// Overshoots to 1.3 at 0.2 s and settles back to 1: 0.65 at 0.1 s, 1.15 at 0.275 s.
float ScoreLiner::burstScale(float seconds) {
    if (seconds <= 0) return 0;
    if (seconds < 0.2f) return 1.3f * seconds / 0.2f;
    if (seconds < 0.35f) return 1.3f - 0.3f * (seconds - 0.2f) / 0.15f;
    return 1;
}

engine::Vec3 ScoreLiner::place() const {
    const engine::Vec3 local = transform().localPosition();
    if (auto* rect = getComponent<engine::RectTransform>()) {
        const engine::Vec2 anchored = rect->anchoredPosition();
        return {anchored.x, anchored.y, local.z};
    }
    return local;
}

void ScoreLiner::setPlace(engine::Vec3 at) {
    if (auto* rect = getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition({at.x, at.y});
        // Read after the anchored position is set, so that writing z back keeps the x and y that
        // go with the new place.
        const engine::Vec3 local = transform().localPosition();
        transform().setLocalPosition({local.x, local.y, at.z});
        return;
    }
    transform().setLocalPosition(at);
}

void ScoreLiner::setText(const std::string& text) {
    if (auto* label = ScoreText.get()) label->setText(text);
}

void ScoreLiner::setOpacity(float alpha) {
    // A pictured text (the clear banner) fades its picture; its label only names it.
    if (auto* picture = getComponent<engine::Image>()) {
        picture->setAlpha(alpha);
        return;
    }
    if (auto* label = ScoreText.get()) label->setAlpha(alpha);
}

// The argument is the number of letters, not the points; wordPoints() turns it into points for the
// text.
void ScoreLiner::UpperScore(int score) {
    iMove = true;
    score_kind = SCORE;
    ScoreText = getComponent<engine::Text>();
    setText(texts::format(TextId::LetterPoints, {std::to_string(score), std::to_string(wordPoints(score))}));
    rise();
}

void ScoreLiner::UpperRescue(int count) {
    iMove = true;
    score_kind = RESCUE;
    setText(texts::format(TextId::RescuePoints, {std::to_string(count), std::to_string(300 * count)}));
    rise();
}

// The move also takes z from 0 to 1, whatever z the text was placed at.
void ScoreLiner::rise() {
    const engine::Vec3 p = place();
    startPosition = {p.x, p.y};
    startTask(MoveTo({p.x, p.y, 0}, {p.x, p.y + kRise, 1}, 2.0f));
}

void ScoreLiner::MovesScore(int count) {
    score_kind = MOVES;
    setText(texts::format(TextId::MovesPoints, {std::to_string(count), std::to_string(100 * count)}));
    const engine::Vec3 p = place();
    startPosition = {p.x, p.y};
    // The path is chosen here, so flyTarget has to be set before this call.
    if (flyTarget)
        startTask(FlyToTarget(2.0f));
    else
        startTask(TransparentHalfOut(2.0f));
}

void ScoreLiner::GameClear() {
    score_kind = GAMECLEAR;
    // Starts at nothing, so the banner isn't seen at full size before its task first scales it.
    transform().setLocalScale({0, 0, 1});
    startTask(TransparentHalfOut(4.0f));
}

engine::Task ScoreLiner::MoveTo(engine::Vec3 fromPos, engine::Vec3 toPos, float duration) {
    float t = 0;
    for (;;) {
        // Capped at 1, so the last pass sets the exact end position and opacity before the loop
        // ends.
        t = std::min(t + engine().time().deltaTime() / duration, 1.0f);
        setPlace(fromPos + (toPos - fromPos) * t);
        setOpacity(riseOpacity(t));
        if (t >= 1) break;
        co_await engine::endOfFrame();
    }
    finish();
}

// Serves the banner and also a moves text that has no target. Only the banner is scaled, can be
// skipped by a tap and raises the bonus.
engine::Task ScoreLiner::TransparentHalfOut(float duration) {
    float t = 0;
    for (;;) {
        t = std::min(t + engine().time().deltaTime() / duration, 1.0f);
        const bool banner = score_kind == GAMECLEAR;
        // A tap on the banner goes straight on to the result, the bonus counted first.
        const bool skipped = banner && t * duration > 0.5f && engine().input().pressedThisFrame();
        // The banner raises the moves bonus once, half-way through.
        if (banner && (t > 0.5f || skipped) && !DataBase::bMovesOutputFlg && !DataBase::bMovesOutputNow) {
            DataBase::bMovesOutputFlg = true;
            DataBase::bMovesOutputNow = false;
        }
        if (banner) {
            const float s = burstScale(t * duration);
            transform().setLocalScale({s, s, 1});
        }
        setOpacity(standOpacity(t));
        if (skipped) {
            // Nothing of the celebration is left over the result.
            if (auto* parent = gameObject().parent())
                if (auto* confetti = parent->getComponent<Confetti>()) confetti->clear();
            break;
        }
        if (t >= 1) break;
        co_await engine::endOfFrame();
    }
    finish();
}

engine::Task ScoreLiner::FlyToTarget(float duration) {
    constexpr float kStand = kFlyStand, kFly = kFlyTime;
    const engine::Vec3 from = place();
    const engine::Vec2 to = *flyTarget;
    float seconds = 0;
    bool landed = false;
    for (;;) {
        seconds = std::min(seconds + engine().time().deltaTime(), duration);
        // Stays 0 while the text stands and reaches 1 at 1.7 s. At 1.3 s it is 0.5, which eases to
        // 0.5 as well: half-way there, at scale 0.775.
        const float u = std::clamp((seconds - kStand) / kFly, 0.0f, 1.0f);
        const float eased = u * u * (3 - 2 * u);
        setPlace({from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased, from.z});
        const float s = 1 - 0.45f * eased;
        transform().setLocalScale({s, s, 1});
        // Opaque for the first 70 % of the flight, until 1.46 s, then down to 0 on arrival.
        setOpacity(u < 0.7f ? 1.0f : std::max(0.0f, (1 - u) / 0.3f));
        // Landing comes before the end of the 2 s, so without landed the target would pop again on
        // each remaining frame.
        if (u >= 1 && !landed) {
            landed = true;
            if (auto* target = flyTargetObject.get())
                if (auto* feel = target->getComponent<BlockFeel>()) feel->pop();
        }
        if (seconds >= duration) break;
        co_await engine::endOfFrame();
    }
    finish();
}

// Ends each of the three tasks. A moves text raises or clears no flag here; the other kinds each
// touch just their own.
void ScoreLiner::finish() {
    iMove = false;
    gameObject().destroy();
    if (score_kind == SCORE) DataBase::bScoreOutputNow = false;
    if (score_kind == RESCUE) DataBase::bRescueOutputNow = false;
    if (score_kind == GAMECLEAR) DataBase::bGameClearEnd = true;
}
