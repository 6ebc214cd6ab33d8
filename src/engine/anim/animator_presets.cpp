/*
 * Builds controllers and clips out of keyframe tracks in code. Each controller is filled through a
 * mutable pointer and returned as const, so animators can share it. The appear helpers work on
 * clips alone: appearClip sizes a clip and has addAppear add one scale track for each path.
 */
#include "engine/anim/animator_presets.h"

namespace engine {

namespace {

constexpr float kAppear = 0.3f;

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorPresets::popup() {
    AnimationClip open(0.3f);
    open.track("", AnimatedProperty::UniformScale)
        .key(0, 0, Ease::OutQuad)
        .key(0.2f, 1.08f, Ease::InOutQuad)
        .key(0.3f, 1);
    AnimationClip close(0.2f);
    close.track("", AnimatedProperty::UniformScale).key(0, 1, Ease::InQuad).key(0.2f, 0);
    auto c = std::make_shared<AnimatorController>();
    // Open is added first, which makes it the default, so a popup grows as soon as its animator is
    // enabled.
    c->addState("Open", std::move(open))
        .addState("Close", std::move(close))
        .addAnyStateTransition("Open", "Open")
        .addAnyStateTransition("Close", "Close");
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorPresets::star(Color dark) {
    // At length 0 the time is clamped to 0, so the single keys hold.
    AnimationClip unlit(0);
    unlit.track("", AnimatedProperty::Color).key(0, dark);
    unlit.track("", AnimatedProperty::UniformScale).key(0, 1);
    AnimationClip lit(0.4f);
    // White is reached at 0.15 s and holds while the scale settles until 0.4 s.
    lit.track("", AnimatedProperty::Color).key(0, dark, Ease::OutQuad).key(0.15f, Color::white());
    lit.track("", AnimatedProperty::UniformScale)
        .key(0, 1, Ease::OutQuad)
        .key(0.15f, 1.4f, Ease::InOutQuad)
        .key(0.4f, 1);
    auto c = std::make_shared<AnimatorController>();
    c->addState("Dark", std::move(unlit))
        .addState("Lit", std::move(lit))
        .addTransition("Dark", "Lit", "StarTrigger");
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorPresets::numbered(std::vector<AnimationClip> clips) {
    auto c = std::make_shared<AnimatorController>();
    // A clip without tracks writes nothing. No transitions are added, so the numbered states are
    // reached through Animator::play.
    c->addState("Idle", AnimationClip());
    for (std::size_t i = 0; i < clips.size(); ++i)
        c->addState("Animation" + std::to_string(i + 1), std::move(clips[i]));
    return c;
}

void AnimatorPresets::addAppear(AnimationClip& clip, std::string path, float delay) {
    auto& track = clip.track(std::move(path), AnimatedProperty::UniformScale);
    track.key(0, 0);
    // With delay 0.5 the scale is 0 until 0.5 s, 1.1 at 0.71 s and 1 at 0.8 s.
    track.key(delay, 0, Ease::OutQuad).key(delay + kAppear * 0.7f, 1.1f, Ease::InOutQuad).key(delay + kAppear, 1);
}

AnimationClip AnimatorPresets::appearClip(const std::vector<std::string>& paths, float delay, float step) {
    // The check for empty keeps the unsigned size - 1 from wrapping. Three paths with delay 0.1
    // and step 0.2 start last at 0.5, so the clip lasts 0.8 s.
    const float last = delay + step * static_cast<float>(paths.empty() ? 0 : paths.size() - 1);
    AnimationClip clip(last + kAppear);
    for (std::size_t i = 0; i < paths.size(); ++i) addAppear(clip, paths[i], delay + step * static_cast<float>(i));
    return clip;
}

}  // namespace engine
