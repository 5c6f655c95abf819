#pragma once

#include <limits>

#include "engine/math/math.h"
#include "visual/fwd.h"

namespace visual {

/// The formulas of quadratic and cubic curves.
struct BezierCurve {
    static Vec3 Square(Vec3 a, Vec3 b, Vec3 c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }
    static Vec3 Cube(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
        return Lerp(Square(a, b, c, t), Square(b, c, d, t), t);
    }
    static Vec3 Tangent(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
        const float u = 1 - t;
        return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
    }
    /// Where the curve comes nearest to `point`, to a hundredth; the earliest such place.
    static float CubeInverse(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 point, float& minDist) {
        minDist = std::numeric_limits<float>::max();
        float nearest = 0;
        for (float t = 0; t < 1; t += 0.01f) {
            const float distance = glm::distance(Cube(a, b, c, d, t), point);
            if (distance >= minDist) continue;
            minDist = distance;
            nearest = t;
        }
        return nearest;
    }
};

}  // namespace visual
