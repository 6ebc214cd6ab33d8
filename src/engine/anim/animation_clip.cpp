/*
 * Keeps each track's keys sorted as they are added, reads a value between them and writes it to
 * game objects. AnimationClip::apply turns the time into a place in the clip, finds each track's
 * target, samples the track and passes four floats to write, which uses as many of them as the
 * property needs. Tracks are written in the order they were added, so the later of two on one
 * property wins.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// ---- tracks ----

namespace {

// upper_bound puts a key after those of equal time, so keys may be added in any order and, of two
// at the same time, the later added one leads into the next span.
AnimationTrack& insertKey(AnimationTrack& track, Keyframe key) {
    auto at = std::upper_bound(track.keys.begin(), track.keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    track.keys.insert(at, key);
    return track;
}

}  // namespace

AnimationTrack& AnimationTrack::key(float time, float value, Ease curve) {
    // The number fills x and y with z at 1, so it also works on a LocalScale track; one-value
    // properties read only the first element.
    return insertKey(*this, {time, {value, value, 1, 0}, curve});
}

AnimationTrack& AnimationTrack::key(float time, Vec3 value, Ease curve) {
    return insertKey(*this, {time, {value.x, value.y, value.z, 0}, curve});
}

AnimationTrack& AnimationTrack::key(float time, Color value, Ease curve) {
    return insertKey(*this, {time, {value.r, value.g, value.b, value.a}, curve});
}

std::array<float, 4> AnimationTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly inside the keys, so next has a key before it and
    // a.time <= time < b.time. Example: keys 0 at 0 s (OutQuad) and 1.08 at 0.2 s, sampled at 0.1
    // s, give t 0.5, eased 0.75, value 0.81.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    const float f = span > 0 ? ease(a.curve, (time - a.time) / span) : 1.0f;
    std::array<float, 4> v;
    for (int i = 0; i < 4; ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return v;
}

// ---- clips ----

AnimationTrack& AnimationClip::track(std::string path, AnimatedProperty property) {
    // The returned reference points into tracks_, and the next track() call may move the vector,
    // so finish one track's keys before adding another.
    tracks_.push_back({std::move(path), property, {}});
    return tracks_.back();
}

namespace {

void write(GameObject& target, AnimatedProperty property, const std::array<float, 4>& v) {
    Transform& t = target.transform();
    switch (property) {
    case AnimatedProperty::LocalPosition: t.setLocalPosition({v[0], v[1], v[2]}); break;
    case AnimatedProperty::AnchoredPosition:
        if (auto* rect = target.getComponent<RectTransform>()) rect->setAnchoredPosition({v[0], v[1]});
        break;
    case AnimatedProperty::LocalScale: t.setLocalScale({v[0], v[1], v[2]}); break;
    // z keeps whatever the object has now.
    case AnimatedProperty::UniformScale: t.setLocalScale({v[0], v[0], t.localScale().z}); break;
    case AnimatedProperty::LocalRotation: t.setLocalRotation(v[0]); break;
    case AnimatedProperty::Color:
        if (auto* g = target.getComponent<Graphic>()) g->setColor({v[0], v[1], v[2], v[3]});
        break;
    case AnimatedProperty::Alpha:
        if (auto* g = target.getComponent<Graphic>())
            g->setAlpha(v[0]);
        else if (auto* group = target.getComponent<CanvasGroup>())
            group->setAlpha(v[0]);
        break;
    case AnimatedProperty::GroupAlpha:
        if (auto* group = target.getComponent<CanvasGroup>()) group->setAlpha(v[0]);
        break;
    case AnimatedProperty::Active:
        if (const bool on = v[0] >= 0.5f; target.activeSelf() != on) target.setActive(on);
        break;
    }
}

}  // namespace

void AnimationClip::apply(GameObject& root, float time) const {
    float at = time;
    // At exactly the length this wraps to 0: with length 2, time 5 gives 1 and time 2 gives 0.
    if (loop_ && length_ > 0) at = std::fmod(std::max(time, 0.0f), length_);
    else at = std::clamp(time, 0.0f, std::max(length_, 0.0f));
    for (const AnimationTrack& track : tracks_) {
        // Sampling a track without keys gives zeros, which would overwrite the property.
        if (track.keys.empty()) continue;
        GameObject* target = track.path.empty() ? &root : root.findChild(track.path);
        if (target) write(*target, track.property, track.sample(at));
    }
}

}  // namespace engine
