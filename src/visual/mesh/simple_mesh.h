#pragma once

#include "engine/render/mesh.h"
#include "visual/fwd.h"

namespace visual {

/// A mesh that is filled piece by piece: first a piece's triangles, then its vertices.
class SimpleMesh {
public:
    using Indices = std::vector<std::uint32_t>;

    explicit SimpleMesh(std::string name = {}) : name(std::move(name)) {}

    std::size_t VCount() const { return vertices.size(); }
    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const Indices& Tris() const { return tris; }
    const std::vector<Vec4>& GetUV(std::size_t index) const { return uvs.at(index); }

    /// Unless they are absolute, the indices count from the next vertex to be added.
    void AddTris(const Indices& indices, bool absoluteIndex = false);
    void AddVertices(const std::vector<Vec3>& list) { vertices.insert(vertices.end(), list.begin(), list.end()); }
    void AddNormals(const std::vector<Vec3>& list) { normals.insert(normals.end(), list.begin(), list.end()); }
    void AddColors(const std::vector<Color>& list) { colors.insert(colors.end(), list.begin(), list.end()); }
    /// Channels that are skipped stay empty.
    void AddUV(const std::vector<Vec4>& list, std::size_t index);

    /// Replaces all that the given mesh holds, or makes a new one.
    std::shared_ptr<Mesh> ToMesh(std::shared_ptr<Mesh> mesh = nullptr) const;

private:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    Indices tris;
    std::vector<Color> colors;
    std::vector<std::vector<Vec4>> uvs;
};

}  // namespace visual
