/*
 * Converts points, scales and angles between an object's local space and world space by walking
 * its chain of parents. toParent() and fromParent() cross one level, and the world functions build
 * on them. Nothing is cached, so a result reflects the ancestors as they are now.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Turns x towards y: (1, 0) by 90 degrees gives (0, 1), up to rounding. z is left alone.
Vec3 rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {static_cast<float>(p.x * c - p.y * s), static_cast<float>(p.x * s + p.y * c), p.z};
}

// A zero scale has no inverse, so that axis maps to 0 instead of infinity or NaN.
float safeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

}  // namespace

Vec3 Transform::toParent(Vec3 local) const {
    // Scale, then rotate, then move: (1, 0) with scale 2, rotation 90 and position (5, 0) goes to
    // (2, 0), (0, 2), (5, 2).
    return rotate(scaled(local, localScale_), localRotation_) + localPosition_;
}

Vec3 Transform::fromParent(Vec3 p) const {
    // Undoes toParent() in reverse order, so (5, 2) from that example returns to (1, 0).
    const Vec3 unrotated = rotate(p - localPosition_, -localRotation_);
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = toParent(local);
    for (const GameObject* a = owner_->parent(); a; a = a->parent()) p = a->transform().toParent(p);
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const GameObject* parent = owner_->parent();
    // Recurses up to the root first, because the outermost placement must be undone first.
    return fromParent(parent ? parent->transform().inverseTransformPoint(world) : world);
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_->parent();
    // localPosition_ is already in the parent's space, so the object's own scale and rotation play
    // no part.
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const GameObject* parent = owner_->parent();
    localPosition_ = parent ? parent->transform().inverseTransformPoint(world) : world;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* a = owner_->parent(); a; a = a->parent()) s = scaled(s, a->transform().localScale_);
    return s;
}

float Transform::rotation() const {
    float degrees = localRotation_;
    for (const GameObject* a = owner_->parent(); a; a = a->parent()) degrees += a->transform().localRotation_;
    // The sum is not wrapped: 270 under 180 gives 450.
    return degrees;
}

}  // namespace engine
