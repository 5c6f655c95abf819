/*
 * Appends one submesh of a renderer to a growing combined mesh, moved into the space of a target
 * node. The fit is tested before anything is added, so that after a refusal the caller can go on
 * with a fresh mesh. Texture coordinates and pivots are written for the source's full vertex
 * count, to stay in step with the vertex list.
 */
#include "visual/mesh/mesh_batcher.h"

#include "engine/assets/archive.h"

namespace visual {

void PivotsSettings::Describe(Archive& archive) {
    archive.Field("Write", Write);
    archive.Field("UVIndex", UVIndex);
}

void BatchSettings::Describe(Archive& archive) {
    archive.Field("Colors", Colors);
    archive.Field("UV0", UV0);
    archive.Field("UV1", UV1);
    archive.Field("Pivots", Pivots);
    // Two writers on one channel would append two entries per vertex: with UV0 on, a pivot index
    // of 0 is refused and 1 is accepted if UV1 is off.
    const bool taken = (UV0 && Pivots.UVIndex == 0) || (UV1 && Pivots.UVIndex == 1);
    if (Pivots.Write && (taken || Pivots.UVIndex < 0)) archive.Reject("the pivots need a free channel");
}

bool MeshBatcher::Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const MeshRenderer& filter,
                        int submeshIndex, const Node& target) {
    const Mesh& mesh = *filter.mesh;
    // The whole source mesh counts, not just the submesh: beside 64000 vertices, 1000 more fit and
    // 1001 do not.
    if (mesh.vertices.size() + simpleMesh.VCount() > MostVertices) return false;

    const Node& source = filter.GetNode();
    Mesh placed;
    placed.Append(mesh, glm::inverse(target.WorldMatrix()) * source.WorldMatrix(), filter.tint, submeshIndex);
    // Triangles go first, since their indices are shifted by the number of vertices held so far.
    simpleMesh.AddTris(placed.Triangles());
    simpleMesh.AddVertices(placed.vertices);
    simpleMesh.AddNormals(placed.normals);
    if (settings.UV0) MergeUVs(0, simpleMesh, mesh);
    if (settings.UV1) MergeUVs(1, simpleMesh, mesh);
    if (settings.Colors) simpleMesh.AddColors(placed.colors);
    if (settings.Pivots.Write) {
        WritePivot(mesh, simpleMesh, settings.Pivots.UVIndex, target.InverseTransformPoint(source.Position()));
    }
    return true;
}

void MeshBatcher::MergeUVs(std::size_t channel, SimpleMesh& simpleMesh, const Mesh& mesh) {
    std::vector<Vec4> uvs = channel < mesh.uvs.size() ? mesh.uvs[channel] : std::vector<Vec4>();
    // A source without this channel gets blank entries. Without them, the coordinates of later
    // sources would slide onto its vertices.
    uvs.resize(mesh.vertices.size());
    simpleMesh.AddUV(uvs, channel);
}

void MeshBatcher::WritePivot(const Mesh& mesh, SimpleMesh& simpleMesh, int uvIndex, Vec3 pivot) {
    simpleMesh.AddUV(std::vector(mesh.vertices.size(), Vec4(pivot, 0)), uvIndex);
}

}  // namespace visual
