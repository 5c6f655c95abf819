/*
 * Builds each shape as a fresh mesh returned by value. The sphere is a grid of rings and segments
 * bent round the origin, and the cube is six turned copies of the plane, so its faces share no
 * vertices and keep their own normals and uvs.
 */
#include "engine/render/primitives.h"

namespace engine {

Mesh MakeSphere(int segments, int rings) {
    Mesh mesh;
    mesh.name = "sphere";
    auto& uvs = mesh.uvs.emplace_back();
    auto& indices = mesh.Triangles();
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment <= segments; ++segment) {
            const Vec2 uv = Vec2(segment, ring) / Vec2(segments, rings);
            const Vec3 normal = Euler({90 - 180 * uv.y, 360 * uv.x, 0}) * axis::Forward;
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            // A ring has segments + 1 vertices, because the seam is stored twice, with u = 0 and u
            // = 1. With 8 segments, vertex 0 is paired with vertex 9.
            const auto above = here + segments + 1;
            mesh.vertices.push_back(normal / 2.f);
            mesh.normals.push_back(normal);
            uvs.emplace_back(uv, 0, 0);
            if (ring == rings || segment == segments) continue;
            // At either pole a whole ring falls on one point, so the triangle with two corners
            // there is left out.
            if (ring > 0) indices.insert(indices.end(), {here, here + 1, above});
            if (ring < rings - 1) indices.insert(indices.end(), {here + 1, above + 1, above});
        }
    }
    return mesh;
}

Mesh MakeCube() {
    Mesh mesh;
    mesh.name = "cube";
    for (const Vec3 turn : {Vec3(0, 0, 0), {180, 0, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, -90}}) {
        mesh.Append(MakePlane(), Compose(Euler(turn) * axis::Up / 2.f, Euler(turn)));
    }
    // Turning the faces leaves rounding errors, and they should meet exactly.
    for (Vec3& vertex : mesh.vertices) vertex = glm::round(vertex * 2.f) / 2.f;
    return mesh;
}

Mesh MakePlane() {
    Mesh mesh;
    mesh.name = "plane";
    mesh.vertices = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    mesh.normals.assign(4, axis::Up);
    mesh.uvs = {{{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}}};
    mesh.Triangles() = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace engine
