#pragma once

#include <array>
#include <set>

#include "engine/render/mesh_renderer.h"
#include "visual/fwd.h"

namespace visual {

/// The convex shell of a few points, by trying every triangle: the cost grows with the fourth power of their number.
/// Where more than three points share a face, its triangles overlap.
struct Convexer {
    using Triple = std::array<int, 3>;

    /// Of all their vertices, in world space.
    static std::shared_ptr<Mesh> Execute(const std::vector<MeshRenderer*>& filters);
    static std::shared_ptr<Mesh> Execute(const std::vector<Vec3>& points);

    /// Keeps the first of each set of equal points.
    static std::vector<Vec3> MergeCloseVertices(const std::vector<Vec3>& points);
    static std::vector<Triple> LookForTrianglesOnShell(const std::vector<Vec3>& points, int a,
                                                       const std::set<int>& completed);
    /// Whether no point lies in front of the triangle.
    static bool TriangleOnShell(const std::vector<Vec3>& points, int a, int b, int c);
};

}  // namespace visual
