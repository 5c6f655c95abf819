/*
 * Turns a segment's first point and a `t` from 0 to 1 into positions, directions, rotations and
 * scales. Directions come from the curve's handles, while rotations and scales are blended between
 * the anchors at the segment's two ends.
 */
#include "visual/bezier/bezier_transform.h"

#include "visual/bezier/bezier_curve.h"

namespace visual {

Vec3 BezierTransform::GetPosition(int from, float t) const {
    const auto& p = path.points;
    return BezierCurve::Cube(p.at(from), p.at(from + 1), p.at(from + 2), p.at(from + 3), t);
}

Vec3 BezierTransform::DirectionAt(int from, float t) const {
    const auto& p = path.points;
    return Normalized(BezierCurve::Tangent(p.at(from), p.at(from + 1), p.at(from + 2), p.at(from + 3), t));
}

Vec3 BezierTransform::GetTangent(int from, Vec3 point) const {
    const auto& p = path.points;
    float distance = 0;
    return DirectionAt(
        from, BezierCurve::CubeInverse(p.at(from), p.at(from + 1), p.at(from + 2), p.at(from + 3), point, distance));
}

Quat BezierTransform::GetPathRotation(int index, float t) const {
    // The last anchor starts no segment, so it takes the direction in which the last one ends: of
    // 7 points, index 6 reads segment 3 at 1.
    const int last = path.Count() - 4;
    return LookRotation(index > last ? DirectionAt(last, 1) : DirectionAt(index, t));
}

std::size_t BezierTransform::NextAnchor(int from) const {
    // At the last anchor this gives that anchor itself, so the blend has two equal ends instead of
    // reading past the list.
    return std::min(from + 3, path.Count() - 1) / 3;
}

Quat BezierTransform::AnchorRotation(int from, float t) const {
    return Nlerp(path.rotations.at(from / 3), path.rotations.at(NextAnchor(from)), t);
}

Quat BezierTransform::GetControlRotation(int from, float t) const {
    return transform.Rotation() * AnchorRotation(from, t);
}

Quat BezierTransform::GetWorldRotation(int from, float t) const {
    // The order matters: the anchors' rotation turns within the frame that faces along the curve,
    // and the node's turns the result.
    return transform.Rotation() * GetPathRotation(from, t) * AnchorRotation(from, t);
}

Vec3 BezierTransform::GetWorldScale(int from, float t) const {
    return TransformVector(transform.WorldMatrix(),
                           Lerp(path.scales.at(from / 3), path.scales.at(NextAnchor(from)), t));
}

}  // namespace visual
