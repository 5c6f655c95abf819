#pragma once

#include <vector>

#include "engine/math/math.h"
#include "visual/fwd.h"

namespace visual {

/// Cuts a polygon in the XY plane into clockwise triangles by clipping its ears.
struct Triangulator {
    /// Three indices of `points` for each triangle; none for fewer than three points. The outline must run clockwise
    /// and not cross itself: it throws when no ear is left.
    static std::vector<int> Execute(const std::vector<Vec3>& points) { return ExecuteRecursively(points); }
    static std::vector<int> ExecuteRecursively(const std::vector<Vec3>& points);

    /// 1 for a clockwise turn, -1 for the other way, 0 for none.
    static int Orientation(Vec3 a, Vec3 b, Vec3 c);
    static bool ClockWise(Vec3 a, Vec3 b, Vec3 c) { return Orientation(a, b, c) == 1; }
    /// Whether another point lies inside the ear, or on the cut from `c` to `a`.
    static bool ContainsVertex(const std::vector<Vec3>& points, int a, int b, int c);
};

}  // namespace visual
