/*
 * Triangulates by ear clipping, several ears to a pass. A pass walks the outline once, cuts off
 * each corner that makes an empty clockwise triangle with its neighbours, and recurses on the
 * corners that are left. Only x and y matter; z is ignored.
 */
#include "visual/geometry/triangulator.h"

#include "engine/base/failure.h"

namespace visual {

int Triangulator::Orientation(Vec3 a, Vec3 b, Vec3 c) {
    return static_cast<int>(glm::sign(glm::cross(c - b, b - a).z));
}

bool Triangulator::ContainsVertex(const std::vector<Vec3>& points, int a, int b, int c) {
    for (int i = 0; i < std::ssize(points); ++i) {
        if (i != a && i != b && i != c && ClockWise(points[a], points[b], points[i]) &&
            ClockWise(points[b], points[c], points[i]) && Orientation(points[c], points[a], points[i]) >= 0) {
            return true;
        }
    }
    return false;
}

std::vector<int> Triangulator::ExecuteRecursively(const std::vector<Vec3>& points) {
    const int count = static_cast<int>(points.size());
    std::vector<int> triangles;
    std::vector<int> kept{0};
    for (int candidate = 1; candidate < count; ++candidate) {
        // The last corner still standing, not simply `candidate - 1`. For the clockwise square 0,
        // 1, 2, 3, cutting 1 gives (0, 1, 2), then cutting 2 gives (0, 2, 3).
        const int previous = kept.back();
        const int next = (candidate + 1) % count;
        const int turn = Orientation(points[previous], points[candidate], points[next]);
        if (turn == 1 && !ContainsVertex(points, previous, candidate, next)) {
            triangles.insert(triangles.end(), {previous, candidate, next});
        } else if (turn != 0) {
            // A corner with no turn gets neither triangle nor place here: it is dropped, as it
            // adds no area.
            kept.push_back(candidate);
        }
    }
    if (kept.size() <= 2) return triangles;
    // Without a corner removed, the recursion would repeat the same outline forever.
    if (kept.size() == points.size()) Fail("The outline runs counter-clockwise or crosses itself");

    std::vector<Vec3> rest;
    for (const int index : kept) rest.push_back(points[index]);
    // The inner indices count within `rest`; `kept` maps them back to `points`.
    for (const int index : ExecuteRecursively(rest)) triangles.push_back(kept[index]);
    return triangles;
}

}  // namespace visual
