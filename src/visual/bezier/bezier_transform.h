#pragma once

#include "engine/scene/node.h"
#include "visual/bezier/bezier_path.h"

namespace visual {

/// Evaluates the segments of a path that lies in a node's space. Both must outlive it.
class BezierTransform {
public:
    BezierTransform(const Node& transform, const BezierPath& path) : transform(transform), path(path) {}

    /// These three are in the node's space.
    Vec3 GetPosition(int from, float t) const;
    /// Where the segment is nearest to the point.
    Vec3 GetTangent(int from, Vec3 point) const;
    Quat GetPathRotation(int index, float t) const;

    /// The anchors' own rotations alone, in the world.
    Quat GetControlRotation(int from, float t) const;
    Quat GetWorldRotation(int from, float t) const;
    Vec3 GetWorldScale(int from, float t) const;

private:
    Vec3 DirectionAt(int from, float t) const;
    Quat AnchorRotation(int from, float t) const;
    std::size_t NextAnchor(int from) const;

    const Node& transform;
    const BezierPath& path;
};

}  // namespace visual
