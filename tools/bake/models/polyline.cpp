/*
 * Turns a sparse line of four-component points into a denser one: a curve through them, rounded
 * corners, or plain subdivision. Each method builds a new line and leaves its source alone. Curves
 * and subdivisions emit an edge's start but not its end, which the next edge supplies, so an open
 * line needs its last point appended.
 */
#include "bake/models/polyline.h"

namespace bake {

namespace {

// Measures all four components, so a change in w alone also asks for steps. Coincident points
// still give 1.
int StepsBetween(Vec4 from, Vec4 to, float detail) {
    return std::clamp(static_cast<int>(std::ceil(glm::distance(from, to) / detail)), 1, 128);
}

}  // namespace

// With four points, index -1 is point 3 if closed and point 0 if open.
Vec4 Polyline::At(std::ptrdiff_t index) const {
    const auto count = std::ssize(points);
    return points[closed ? (index + count) % count : std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
}

Polyline Polyline::Smoothed(float detail, int steps) const {
    Polyline curve{{}, closed};
    for (int i = 0; i < static_cast<int>(EdgeCount()); ++i) {
        const Vec4 a = At(i - 1), b = At(i), c = At(i + 1), d = At(i + 2);
        // A gap of 1.2 at a detail of 0.5 gives 3 steps, at t = 0, 1/3 and 2/3.
        const int count = steps > 0 ? steps : std::max(2, StepsBetween(b, c, detail));
        for (int step = 0; step < count; ++step) {
            const float t = static_cast<float>(step) / count;
            // Catmull-Rom.
            curve.points.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.points.push_back(points.back());
    return curve;
}

Polyline Polyline::Rounded(float radius, int steps) const {
    if (radius <= 0) return *this;
    Polyline result{{}, closed};
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec4 corner = points[i];
        if (!closed && (i == 0 || i + 1 == std::ssize(points))) {
            result.points.push_back(corner);
            continue;
        }
        const auto towards = [&](Vec4 other) {
            // Staying below half an edge keeps the curves of neighbouring corners apart: a radius
            // of 1 starts a quarter along an edge of 4, but at 0.48 of an edge of 2.
            return Lerp(corner, other, std::min(0.48f, radius / glm::distance(corner, other)));
        };
        const Vec4 from = towards(At(i - 1)), to = towards(At(i + 1));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bézier curve with the corner as its control point.
            result.points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return result;
}

Polyline Polyline::Divided(float detail) const {
    Polyline result{{}, closed};
    for (int i = 0; i < static_cast<int>(EdgeCount()); ++i) {
        const int count = StepsBetween(At(i), At(i + 1), detail);
        for (int step = 0; step < count; ++step) {
            result.points.push_back(Lerp(At(i), At(i + 1), static_cast<float>(step) / count));
        }
    }
    if (!closed) result.points.push_back(points.back());
    return result;
}

}  // namespace bake
