#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bytes.h"
#include "engine/fwd.h"
#include "engine/math/color.h"
#include "engine/render/gpu_copy.h"

namespace engine {

/// Triangles with clockwise front faces. Each list of vertex data is empty or as long as `vertices`. Shared by
/// whoever draws it; after editing one that has been drawn, call `MarkChanged`.
class Mesh {
public:
    /// How many of `uvs` reach a shader.
    static constexpr std::size_t ShaderUvChannels = 4;

    /// Reads "<key>.mesh". The keys "sphere", "cube" and "plane" are built in, each one unit across.
    static std::shared_ptr<Mesh> Load(Assets& assets, const std::string& key);
    /// Throws unless the bytes are a sound mesh.
    static Mesh Read(ByteReader& reader);
    void Write(ByteWriter& writer) const;

    /// The indices of the first submesh, which most meshes have alone.
    std::vector<std::uint32_t>& Triangles() { return submeshes.empty() ? submeshes.emplace_back() : submeshes[0]; }
    std::size_t TriangleCount() const;
    Bounds CalculateBounds() const;
    /// Smooth where triangles share vertices.
    void RecalculateNormals();
    /// Adds another mesh, placed by `matrix` and tinted, to the first submesh. `submesh` picks one of the other's.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1), Color tint = {}, std::optional<int> submesh = {});
    /// Keeps its memory.
    void Clear();
    void MarkChanged() { gpu.stale = true; }

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<std::vector<Vec4>> uvs;
    std::vector<std::vector<std::uint32_t>> submeshes;

    mutable GpuCopy gpu;
};

}  // namespace engine
