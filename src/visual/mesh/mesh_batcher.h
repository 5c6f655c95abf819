#pragma once

#include "engine/render/mesh_renderer.h"
#include "visual/mesh/simple_mesh.h"

namespace visual {

/// Whether each vertex remembers where its source object stood, and in which texture coordinates.
struct PivotsSettings {
    bool Write = false;
    int UVIndex = 0;

    void Describe(Archive& archive);
};

/// What combined meshes carry besides positions and normals.
struct BatchSettings {
    /// With each source's tint multiplied in.
    bool Colors = true;
    bool UV0 = false;
    bool UV1 = false;
    PivotsSettings Pivots;

    void Describe(Archive& archive);
};

/// Adds scene objects to a combined mesh.
struct MeshBatcher {
    static constexpr std::size_t MostVertices = 65000;

    /// Adds one submesh in the space of `target`. False, with nothing changed, if it does not fit.
    static bool Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const MeshRenderer& filter,
                      int submeshIndex, const Node& target);
    static void MergeUVs(std::size_t channel, SimpleMesh& simpleMesh, const Mesh& mesh);
    static void WritePivot(const Mesh& mesh, SimpleMesh& simpleMesh, int uvIndex, Vec3 pivot);
};

}  // namespace visual
