/*
 * Builds a convex hull by brute force. The points are freed of duplicates, then each in turn
 * serves as first corner of the triangles that have no point in front of them. A corner that has
 * yielded triangles is closed to later searches, so a triangle is not found again from its other
 * corners. The result is in the space of the points, which is world space when they come from
 * renderers.
 */
#include "visual/geometry/convexer.h"

#include "visual/mesh/simple_mesh.h"

namespace visual {

namespace {

constexpr float Tolerance = 0.001f;

Vec3 NormalOf(Vec3 a, Vec3 b, Vec3 c) {
    // Not of unit length: it is as long as the sine of the angle at `a`, so `Tolerance` is tighter
    // for blunt angles than for thin ones.
    return glm::cross(Normalized(b - a), Normalized(c - a));
}

}  // namespace

std::shared_ptr<Mesh> Convexer::Execute(const std::vector<MeshRenderer*>& filters) {
    std::vector<Vec3> points;
    for (const MeshRenderer* filter : filters) {
        if (!filter->mesh) continue;
        for (const Vec3& vertex : filter->mesh->vertices) points.push_back(filter->GetNode().TransformPoint(vertex));
    }
    return Execute(points);
}

std::shared_ptr<Mesh> Convexer::Execute(const std::vector<Vec3>& points) {
    // Meshes often repeat a corner for each face. A cube with 24 vertices shrinks to 8 points,
    // which cuts the search to about an 81st.
    const std::vector<Vec3> distinct = MergeCloseVertices(points);
    std::set<int> completed;
    SimpleMesh shell;
    for (int first = 0; first < std::ssize(distinct); ++first) {
        for (const auto& [a, b, c] : LookForTrianglesOnShell(distinct, first, completed)) {
            completed.insert(a);
            shell.AddTris({0, 1, 2});
            shell.AddVertices({distinct[a], distinct[b], distinct[c]});
            // Triangles share no vertices, so each keeps its own normal and the edges stay hard.
            shell.AddNormals(std::vector(3, NormalOf(distinct[a], distinct[b], distinct[c])));
        }
    }
    return shell.ToMesh();
}

std::vector<Vec3> Convexer::MergeCloseVertices(const std::vector<Vec3>& points) {
    std::vector<Vec3> distinct;
    for (const Vec3& point : points) {
        if (std::find(distinct.begin(), distinct.end(), point) == distinct.end()) distinct.push_back(point);
    }
    return distinct;
}

std::vector<Convexer::Triple> Convexer::LookForTrianglesOnShell(const std::vector<Vec3>& points, int a,
                                                                const std::set<int>& completed) {
    std::vector<Triple> found;
    const auto open = [&](int index) { return index != a && !completed.contains(index); };
    for (int b = 0; b < std::ssize(points); ++b) {
        for (int c = 0; open(b) && c < std::ssize(points); ++c) {
            // Both (a, b, c) and (a, c, b) are tried; on a solid shape only the one whose normal
            // points outwards passes.
            if (c != b && open(c) && TriangleOnShell(points, a, b, c)) found.push_back({a, b, c});
        }
    }
    return found;
}

bool Convexer::TriangleOnShell(const std::vector<Vec3>& points, int a, int b, int c) {
    const Vec3 normal = NormalOf(points[a], points[b], points[c]);
    return std::none_of(points.begin(), points.end(),
                        [&](Vec3 point) { return glm::dot(normal, point - points[a]) > Tolerance; });
}

}  // namespace visual
