/*
 * Implements the rotation and matrix helpers over glm, with degrees at the interface and radians
 * inside. ToEuler undoes the Y * X * Z product of Euler, and a zero axis or direction gets a
 * defined result instead of NaN.
 */
#include "engine/math/math.h"

namespace engine {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    // Stays accurate near 0 and 180 degrees, where acos loses digits, and needs no unit vectors.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) * AngleAxis(degrees.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2].y, -1.f, 1.f));
    const bool straightUpOrDown = std::abs(m[2].y) > 0.99999f;
    // Looking straight up or down, yaw and roll turn about the same axis, so the whole turn goes
    // to yaw.
    if (straightUpOrDown) return Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0) * RadToDeg;
    return Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)) * RadToDeg;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` runs along `forward`, so another axis stands in, one that z is not close to.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? axis::Forward : axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // q and -q are the same rotation: the absolute value takes the shorter way round.
    const float degrees = 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)) * RadToDeg;
    return degrees <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
