/*
 * Loads, stores and edits triangle meshes. `Read` and `Write` go through the same lists in the
 * same order, so a change to one needs the same change in the other. The methods that edit a mesh
 * end with `MarkChanged`, which flags the renderer's copy as stale. `Clear` and `Append` together
 * let one mesh be refilled again and again, as the renderer does to merge small ones.
 */
#include "engine/render/mesh.h"

#include "engine/assets/assets.h"
#include "engine/render/primitives.h"

namespace engine {

namespace {

template <class T>
void WriteLists(ByteWriter& writer, const std::vector<std::vector<T>>& lists) {
    // The count is stored in one byte, so there may be at most 255 lists.
    writer.Write(static_cast<std::uint8_t>(lists.size()));
    for (const auto& list : lists) writer.WriteList(list);
}

template <class T>
void ReadLists(ByteReader& reader, std::vector<std::vector<T>>& lists) {
    lists.resize(reader.Read<std::uint8_t>());
    for (auto& list : lists) reader.ReadList(list);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(Assets& assets, const std::string& key) {
    // The built-in names are tested first, so a file called "cube.mesh" is not reached by the key
    // "cube".
    if (key == "sphere") return std::make_shared<Mesh>(MakeSphere(24, 16));
    if (key == "cube") return std::make_shared<Mesh>(MakeCube());
    if (key == "plane") return std::make_shared<Mesh>(MakePlane());
    const std::string bytes = assets.Read(key + ".mesh");
    ByteReader reader(bytes);
    return Assets::Reading(key + ".mesh", [&] { return std::make_shared<Mesh>(Read(reader)); });
}

Mesh Mesh::Read(ByteReader& reader) {
    Mesh mesh;
    reader.ReadList(mesh.name);
    reader.ReadList(mesh.vertices);
    reader.ReadList(mesh.normals);
    reader.ReadList(mesh.colors);
    ReadLists(reader, mesh.uvs);
    ReadLists(reader, mesh.submeshes);

    const std::size_t count = mesh.vertices.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    if (!fits(mesh.normals) || !fits(mesh.colors) || !std::all_of(mesh.uvs.begin(), mesh.uvs.end(), fits)) {
        Fail("the lists of the mesh differ in length");
    }
    for (const auto& indices : mesh.submeshes) {
        // Other methods index `vertices` without a check, so this is where bad indices must be
        // stopped. With 3 vertices only 0 to 2 pass; with none, only empty submeshes do.
        const bool inRange = std::all_of(indices.begin(), indices.end(), [&](auto index) { return index < count; });
        if (!inRange || indices.size() % 3 != 0) Fail("the triangles of the mesh are broken");
    }
    return mesh;
}

void Mesh::Write(ByteWriter& writer) const {
    writer.WriteList(name);
    writer.WriteList(vertices);
    writer.WriteList(normals);
    writer.WriteList(colors);
    WriteLists(writer, uvs);
    WriteLists(writer, submeshes);
}

std::size_t Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& submesh : submeshes) indices += submesh.size();
    return indices / 3;
}

Bounds Mesh::CalculateBounds() const {
    if (vertices.empty()) return {};
    // Starts at a vertex, not at zero, so the origin is not included by accident.
    Bounds bounds{vertices[0], vertices[0]};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    return bounds;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 corner = vertices[indices[i]];
            // The cross product is as long as twice the triangle's area, so large triangles weigh
            // more in the sum. A vertex in no triangle keeps a zero normal.
            const Vec3 area = glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
            for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += area;
        }
    }
    // The areas of small triangles are below what `Normalized` takes for zero.
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : normal;
    MarkChanged();
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint, std::optional<int> submesh) {
    // `other` must not be this mesh, because its lists are read while these grow.
    const std::size_t first = vertices.size();
    const std::size_t total = first + other.vertices.size();
    const glm::mat3 basis(matrix);
    const bool mirrored = glm::determinant(basis) < 0;
    // The cofactors turn normals as the inverse transpose does, and exist for a flattening matrix too.
    const glm::mat3 turn(glm::cross(basis[1], basis[2]), glm::cross(basis[2], basis[0]),
                         glm::cross(basis[0], basis[1]));

    for (const Vec3& vertex : other.vertices) vertices.push_back(TransformPoint(matrix, vertex));
    normals.resize(first, axis::Up);
    for (const Vec3& normal : other.normals) {
        // For a mirroring matrix the cofactors also carry the negative sign of the determinant.
        // Negating the normal first cancels it: with x scaled by -1, up would otherwise turn into
        // down.
        const Vec3 turned = turn * (mirrored ? -normal : normal);
        normals.push_back(SqrLength(turned) > 0 ? glm::normalize(turned) : turned);
    }
    normals.resize(total, axis::Up);
    colors.resize(first);
    for (const Color& color : other.colors) colors.push_back(color * tint);
    colors.resize(total, tint);
    // Both sides are brought to the larger number of channels and each channel to `total`, so
    // every list stays as long as `vertices`.
    uvs.resize(std::max(uvs.size(), other.uvs.size()));
    for (std::size_t channel = 0; channel < uvs.size(); ++channel) {
        uvs[channel].resize(total);
        if (channel < other.uvs.size()) {
            std::copy(other.uvs[channel].begin(), other.uvs[channel].end(), uvs[channel].begin() + first);
        }
    }

    auto& indices = Triangles();
    for (int part = 0; part < static_cast<int>(other.submeshes.size()); ++part) {
        // With no submesh chosen, `value_or` returns `part` itself and nothing is skipped.
        if (submesh.value_or(part) != part) continue;
        const std::size_t start = indices.size();
        for (const std::uint32_t index : other.submeshes[part]) indices.push_back(first + index);
        // Mirroring turns clockwise triangles anticlockwise. Reversing the new indices turns them
        // back, 0 1 2 3 4 5 into 5 4 3 2 1 0, and keeps the groups of three whole.
        if (mirrored) std::reverse(indices.begin() + start, indices.end());
    }
    MarkChanged();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    // Keeps one empty submesh, and with it the memory of its indices. `name` is left alone.
    submeshes.resize(1);
    submeshes[0].clear();
    MarkChanged();
}

}  // namespace engine
