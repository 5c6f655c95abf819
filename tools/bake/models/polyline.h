#pragma once

#include <vector>

#include "bake/fwd.h"
#include "engine/math/math.h"

namespace bake {

/// A profile, an outline or the path of a tube. Numbers that a point does not need are zero.
struct Polyline {
    std::vector<Vec4> points;
    bool closed = false;

    std::size_t EdgeCount() const { return closed ? points.size() : points.size() - 1; }
    /// Wraps round if it is closed, and stays at the ends if not.
    Vec4 At(std::ptrdiff_t index) const;

    /// A curve through the same points, with `steps` edges for each, or as many as `detail` asks for if that is 0.
    Polyline Smoothed(float detail, int steps) const;
    Polyline Rounded(float radius, int steps) const;
    /// The same line with no edge longer than `detail`.
    Polyline Divided(float detail) const;
};

}  // namespace bake
