/*
 * Names the glm types that the engine uses and adds small scalar, vector and box helpers, the
 * shortest of them inline. They return new values and keep no state, except Bounds::Include, which
 * grows its box in place. Several accept degenerate input: equal ends, NaN or a zero vector give a
 * defined result.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// World space is left-handed: Y up, +Z forward, front faces clockwise. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;

namespace axis {
// cross(Up, Forward) is Right, the order in which LookRotation builds its x.
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace axis

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;  // Also turns NaN into 0.
}
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    // A falling range works too: from 10 to 0, the value 4 gives 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float MoveTowards(float from, float to, float maxStep) {
    // maxStep must not be negative, or the bounds of the clamp would cross.
    return from + std::clamp(to - from, -maxStep, maxStep);
}
/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    // Floor rounds down, so negative values wrap upwards: -30 with length 360 gives 330.
    return value - std::floor(value / length) * length;
}
template <class Vec>
float SqrLength(const Vec& vector) {
    return glm::dot(vector, vector);
}
/// A zero vector normalises to zero.
template <class Vec>
Vec Normalized(const Vec& vector) {
    const float length = glm::length(vector);
    // Lengths up to 1e-5 count as zero; AngleAxis and LookRotation test for that result.
    return length > 1e-5f ? vector / length : Vec(0);
}
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    // With w = 1 the matrix also moves the point; there is no perspective divide.
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float Angle(Vec3 a, Vec3 b);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// The rotation that points +Z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

struct Ray {
    Vec3 origin;
    Vec3 direction;

    // A true distance only if `direction` has unit length.
    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        // Edges count as inside, so a point on a shared border is in both rectangles.
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.f; }
    // Only ever grows the box, so start from a real point: a box begun at zero would keep the
    // origin in it.
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace engine
