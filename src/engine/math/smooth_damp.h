#pragma once
// A critically damped spring towards a target: moves `current` for one step
// of `dt` seconds, reaching the target in about `smoothTime` seconds without
// overshooting it. `velocity` carries the speed between calls. Scroll views
// use it to pull overstretched content back.
namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine
