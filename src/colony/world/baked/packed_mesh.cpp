/*
 * Packs a mesh into 14 bytes a vertex and 16-bit indices, and unpacks it again. Positions and
 * normals become whole steps of a fixed scale, so both directions must use the same constants, and
 * a mesh comes back slightly rounded. The writer refuses what the format cannot hold; the reader
 * checks the triangles before it builds anything.
 */
#include "colony/world/baked/packed_mesh.h"

#include <array>

namespace colony {

namespace {

constexpr float Reach = 16;
// 32767 / 16 is about 2048 steps a unit. A coordinate of 1.5 is stored as 3072 and comes back as
// about 1.50005.
constexpr float PositionSteps = std::numeric_limits<std::int16_t>::max() / Reach;
constexpr float NormalSteps = std::numeric_limits<std::int8_t>::max();

// Its layout is the file format: a change of order or type makes levels baked before it
// unreadable.
struct PackedVertex {
    std::array<std::int16_t, 3> position;
    /// The fourth only fills what would be padding, so that a bake is the same to the byte each time.
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
};

}  // namespace

// Needs a normal and a colour for each vertex, and normals whose components lie within -1 and 1,
// as 127 steps are the most that a signed byte holds.
void WritePacked(ByteWriter& writer, const Mesh& mesh) {
    // 65,536 vertices still fit, because the last index is then 65,535.
    if (mesh.vertices.size() > std::numeric_limits<std::uint16_t>::max() + 1u) Fail("a mesh is too detailed to pack");
    std::vector<PackedVertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            // The negated test refuses NaN as well, which lround could not turn into a step.
            if (!(std::abs(mesh.vertices[i][k]) <= Reach)) Fail("a mesh is too large to pack");
            vertices[i].position[k] = static_cast<std::int16_t>(std::lround(mesh.vertices[i][k] * PositionSteps));
            vertices[i].normal[k] = static_cast<std::int8_t>(std::lround(mesh.normals[i][k] * NormalSteps));
        }
        vertices[i].color = mesh.colors[i].ToBytes();
    }
    std::vector<std::uint16_t> indices;
    // All submeshes run together into one list, so the division between them is not kept.
    for (const auto& submesh : mesh.submeshes) indices.insert(indices.end(), submesh.begin(), submesh.end());
    writer.WriteList(vertices);
    writer.WriteList(indices);
}

std::shared_ptr<Mesh> ReadPacked(ByteReader& reader) {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint16_t> indices;
    reader.ReadList(vertices);
    reader.ReadList(indices);
    // With no vertices every index is out of range, so an empty mesh passes only without
    // triangles.
    const auto outOfRange = [&](std::uint16_t index) { return index >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), outOfRange)) {
        Fail("the triangles of the mesh are broken");
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(vertices.size());
    mesh->normals.reserve(vertices.size());
    mesh->colors.reserve(vertices.size());
    for (const auto& [position, normal, color] : vertices) {
        mesh->vertices.emplace_back(position[0] / PositionSteps, position[1] / PositionSteps,
                                    position[2] / PositionSteps);
        mesh->normals.emplace_back(normal[0] / NormalSteps, normal[1] / NormalSteps, normal[2] / NormalSteps);
        mesh->colors.push_back({color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, color[3] / 255.f});
    }
    if (!indices.empty()) mesh->Triangles().assign(indices.begin(), indices.end());
    return mesh;
}

}  // namespace colony
