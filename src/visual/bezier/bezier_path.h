#pragma once

#include <vector>

#include "engine/math/math.h"
#include "visual/fwd.h"

namespace visual {

/// A chain of cubic curves. Every third point is an anchor, with its handles on either side; a segment is named by the
/// index of its first point. Each anchor has a rotation and a scale.
struct BezierPath {
    std::vector<Vec3> points{{0, 0, -1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 7}, {0, 0, 9}};
    std::vector<Quat> rotations{3, Quat()};
    std::vector<Vec3> scales{3, Vec3(1)};

    int Count() const { return static_cast<int>(points.size()); }
    /// Whether this point is an anchor with another on each side.
    bool IsInnerAnchor(int index) const { return index % 3 == 0 && index > 0 && index < Count() - 1; }
};

/// A straight blend the shorter way round, normalised.
inline Quat Nlerp(Quat from, Quat to, float t) {
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace visual
