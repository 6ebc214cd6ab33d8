#pragma once
// A 3D point, offset or scale in floats. z orders drawing; the game is 2D.
#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 one() { return {1, 1, 1}; }

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }

    // Component-wise product, as scales combine.
    friend Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend float distance(Vec3 a, Vec3 b) {
        const Vec3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
};

}  // namespace engine
