/*
 * Builds two kinds of mesh in code and hands them to the renderer on the same node. The fire ring
 * repeats one quad and stores where each copy belongs in a second texture channel, so the quads
 * differ in that channel alone. The plane first adds its whole grid of vertices, row by row, and
 * then joins them by absolute indices. Both start from an empty mesh on each call, so calling
 * again replaces the earlier result.
 */
#include "visual/mesh/mesh_generators.h"

#include "engine/engine.h"
#include "visual/geometry/noise.h"

namespace visual {

void GasFireGenerator::Describe(Archive& archive) {
    archive.Field("segments", segments);
    archive.Field("radius", radius);
    archive.Field("size", size);
}

SimpleMesh GasFireGenerator::Segment() {
    SimpleMesh quad;
    quad.AddTris({0, 2, 1, 0, 3, 2});
    quad.AddVertices({{-0.5f, 1, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}});
    quad.AddNormals(std::vector(4, axis::Forward));
    quad.AddUV({{0, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}}, 0);
    return quad;
}

void GasFireGenerator::AddSegment(SimpleMesh& ring, const SimpleMesh& segment, const Mat4& matrix, Vec3 scale) {
    std::vector<Vec3> vertices = segment.Vertices();
    for (Vec3& vertex : vertices) vertex *= scale;
    ring.AddTris(segment.Tris());
    ring.AddVertices(vertices);
    ring.AddNormals(segment.Normals());
    ring.AddUV(segment.GetUV(0), 0);
    // Of the matrix, just the fourth column is used, which holds the translation. It is repeated
    // for each vertex, so that a shader can move the four corners together.
    ring.AddUV(std::vector(vertices.size(), matrix[3]), 1);
}

void GasFireGenerator::UpdateMesh() {
    SimpleMesh ring;
    const SimpleMesh segment = Segment();
    const Vec3 scale(size, 0);
    for (int i = 0; i < segments; ++i) {
        // The angle starts at the z axis. With 5 segments and radius 1, segment 0 belongs at (0,
        // 0, 1) and segment 1 follows 72 degrees on.
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        AddSegment(ring, segment, Compose(Vec3(std::sin(angle), 0, std::cos(angle)) * radius, {}, scale), scale);
    }
    GetNode().Get<MeshRenderer>().mesh = ring.ToMesh();
}

void PlaneGenerator::Describe(Archive& archive) {
    archive.Field("size", size);
    archive.Field("segmentSize", segmentSize);
    archive.Field("randomizeVertices", randomizeVertices);
    archive.Field("flatEdge", flatEdge);
    archive.Field("value", value);
    archive.Field("usePerlinNoise", usePerlinNoise);
    archive.Field("perlinNoiseScale", perlinNoiseScale);
    archive.Field("perlinNoiseOffset", perlinNoiseOffset);
}

float PlaneGenerator::GetRandomValue(float x, float z) const {
    return usePerlinNoise ? PerlinNoise(Vec2(x, z) * perlinNoiseScale + perlinNoiseOffset) : GetEngine().random.Value();
}

void PlaneGenerator::Generate() {
    for (Vec2* extent : {&size, &segmentSize}) {
        // Zero in both directions stands for a size of 1 by 1. A size such as (0, 3) is refused
        // below, which also keeps zero out of the divisions.
        if (*extent == Vec2(0)) *extent = Vec2(1);
        if (extent->x <= 0 || extent->y <= 0) GetNode().Reject("needs sizes above zero for its plane");
    }
    // Rounded up, so that the cells cover the plane: a size of 5 with segments of 2 gives 3 cells.
    const glm::uvec2 cells = glm::ceil(size / segmentSize);
    SimpleMesh plane(fmt::format("Plane {:.1f}x{:.1f}", size.x, size.y));

    for (unsigned row = 0; row <= cells.y; ++row) {
        for (unsigned column = 0; column <= cells.x; ++column) {
            const glm::uvec2 corner(column, row);
            // The last cell is cut off at the edge: for that size of 5, the columns stand at 0, 2,
            // 4 and 5, not 6.
            Vec2 point = glm::min(size, segmentSize * Vec2(corner));
            for (int i = 0; randomizeVertices && i < 2; ++i) {
                const bool pinned = flatEdge && (corner[i] == 0 || corner[i] == cells[i]);
                // The x axis is moved first, so the value for the second axis is sampled at the x
                // that has already moved.
                if (!pinned) point[i] += value * GetRandomValue(point.x, point.y) * segmentSize[i];
            }
            // Centres the plane on its node. Row 0 lies at the far positive z, and z falls as the
            // rows go on.
            plane.AddVertices({{point.x - size.x / 2, 0, size.y / 2 - point.y}});
            plane.AddNormals({axis::Up});
            plane.AddUV({Vec4(point / size, 0, 0)}, 0);
        }
    }
    // One more vertex than cells in a row. With 3 cells the stride is 4, so the cell in row 1,
    // column 2 starts at vertex 6.
    const unsigned stride = cells.x + 1;
    for (unsigned column = 0; column < cells.x; ++column) {
        for (unsigned row = 0; row < cells.y; ++row) {
            const unsigned v = row * stride + column;
            // Absolute, because the vertices are already in the mesh and a shift by their count
            // would point past them.
            plane.AddTris({v, v + 1, v + stride, v + 1, v + stride + 1, v + stride}, true);
        }
    }
    GetNode().Get<MeshRenderer>().mesh = plane.ToMesh();
}

}  // namespace visual
