/*
 * Reshapes a path's handles in place around one inner anchor. Butify sends an end to
 * RebuildControls and an inner anchor to ButifySegments. Where `p` is used, `p[0]` is the anchor,
 * `p[-1]` and `p[1]` its handles, and `p[-3]` and `p[3]` its neighbours.
 */
#include "visual/bezier/bezier_butificator.h"

namespace visual {

namespace {

/// The handle in its own direction from the anchor, half as far as `facing` reaches that way.
Vec3 Fitted(Vec3 anchor, Vec3 handle, Vec3 facing) {
    // With the anchor at z = 0, the handle at 1 and `facing` at 4, the handle moves to 2.
    const Vec3 direction = Normalized(handle - anchor);
    return anchor + direction * glm::dot(facing - anchor, direction) / 2.f;
}

}  // namespace

void BezierButificator::Butify(int index) {
    if (index == 0) return RebuildControls(3);
    if (index == path.Count() - 1) return RebuildControls(path.Count() - 4);
    ButifySegments(index);
}

void BezierButificator::ButifyEdges(int middle) {
    if (!path.IsInnerAnchor(middle)) return;
    Vec3* const p = &path.points[middle];
    p[-2] = Fitted(p[-3], p[-2], p[-1]);
    p[2] = Fitted(p[3], p[2], p[1]);
    ButifyRotationAndScale(middle / 3);
}

void BezierButificator::RebuildControls(int middle) {
    if (!path.IsInnerAnchor(middle)) return;
    Vec3* const p = &path.points[middle];
    // Both are worked out before ButifyEdges moves `p[-2]` and `p[2]`, from which they take their
    // lengths.
    const Vec3 incoming = Fitted(p[0], p[-1], p[-2]);
    const Vec3 outgoing = Fitted(p[0], p[1], p[2]);
    ButifyEdges(middle);
    p[-1] = incoming;
    p[1] = outgoing;
}

void BezierButificator::ButifySegments(int middle) {
    if (!path.IsInnerAnchor(middle)) return;
    Vec3* const p = &path.points[middle];
    // Neighbours at (0, 0) and (8, 0) with the anchor at (4, 4) give a bulge of (0, 2) and an
    // along of (2, 0).
    const Vec3 bulge = (p[0] - p[-3] + p[0] - p[3]) / 4.f;
    const Vec3 along = (p[3] - p[-3]) / 4.f;
    p[-2] = p[-3] + bulge;
    p[2] = p[3] + bulge;
    p[-1] = p[0] - along;
    p[1] = p[0] + along;
    // Past a neighbour that is not an end lies another handle, and the two must stay in line to
    // avoid a kink there.
    if (middle - 4 >= 0) MirrorTangent(middle - 2, -1);
    if (middle + 4 < path.Count()) MirrorTangent(middle + 2, 1);
    ButifyRotationAndScale(middle / 3);
}

void BezierButificator::ButifyRotationAndScale(int controlIndex) {
    if (!path.IsInnerAnchor(controlIndex * 3)) return;
    path.rotations[controlIndex] = Nlerp(path.rotations[controlIndex - 1], path.rotations[controlIndex + 1], 0.5f);
    path.scales[controlIndex] = (path.scales[controlIndex - 1] + path.scales[controlIndex + 1]) / 2.f;
}

void BezierButificator::MirrorTangent(int index, int direction) {
    Vec3& handle = path.points.at(index);
    const Vec3 anchor = path.points.at(index + direction);
    handle = anchor + Normalized(anchor - path.points.at(index + 2 * direction)) * glm::distance(handle, anchor);
}

}  // namespace visual
