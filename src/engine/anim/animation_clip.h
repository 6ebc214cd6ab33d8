#pragma once
// A clip: keyframed tracks of properties of an object or of its children
// (found by child path, "" for the object itself), over `length` seconds.
// Between two keys a value follows the first key's easing; before the first
// key and after the last the nearest key holds. The active flag steps.
//
//   AnimationClip open(0.3f);
//   open.track("", AnimatedProperty::UniformScale)
//       .key(0, 0, Ease::OutQuad).key(0.2f, 1.08f, Ease::InOutQuad).key(0.3f, 1);
#include <array>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPosition,     // Transform, x y z
    AnchoredPosition,  // RectTransform, x y
    LocalScale,        // x y z
    UniformScale,      // x and y from one value, z 1
    LocalRotation,     // degrees
    Color,             // the first Graphic (Image, Text): r g b a
    Alpha,             // the first Graphic's alpha, else a CanvasGroup's
    GroupAlpha,        // CanvasGroup alpha
    Active,            // the object's active flag: on at 1, off at 0
};

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};
    Ease curve = Ease::Linear;  // towards the next key
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<Keyframe> keys;  // by time

    AnimationTrack& key(float time, float value, Ease curve = Ease::Linear);
    AnimationTrack& key(float time, Vec3 value, Ease curve = Ease::Linear);
    AnimationTrack& key(float time, Color value, Ease curve = Ease::Linear);

    std::array<float, 4> sample(float time) const;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(float length, bool loop = false) : length_(length), loop_(loop) {}

    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    AnimationTrack& track(std::string path, AnimatedProperty property);

    // Writes every track's value at `time` seconds (wrapped when looping, else clamped).
    void apply(GameObject& root, float time) const;

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationTrack> tracks_;
};

}  // namespace engine
