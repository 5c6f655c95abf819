#pragma once

#include "engine/base/ordered_map.h"
#include "visual/mesh/mesh_batcher.h"

namespace visual {

/// One submesh of a source object.
struct MeshFilterData {
    Handle<MeshRenderer> Filter;
    int SubmeshIndex = 0;
};

/// Makes the combined objects of one material in one cell. Its `PatchBatcher` owns it.
class PatchMaterialBatcher {
public:
    PatchMaterialBatcher(Node& parent, std::shared_ptr<Material> material) { Init(parent, std::move(material)); }

    void Init(Node& newParent, std::shared_ptr<Material> newMaterial);
    /// Deactivates the sources that it has taken in.
    void Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& sources, Vec3 pivot,
               const std::string& postfix);
    void AddObject(std::size_t index, Vec3 pivot, const std::string& postfix);
    void AddCustomMesh(std::size_t index, const std::string& postfix);
    void Dispose();

private:
    std::string NameOf(std::size_t index, const std::string& postfix) const;

    std::vector<Handle<MeshRenderer>> filters;
    std::vector<SimpleMesh> simpleMeshes;
    Node* parent = nullptr;
    std::shared_ptr<Material> material;
};

/// One cell of an `AreaBatcher`, which owns it.
class PatchBatcher {
public:
    /// The combined objects go below `transform`.
    PatchBatcher(const std::vector<MeshRenderer*>& newRenderers, Node& transform, engine::Bounds bounds,
                 std::string name);

    engine::Bounds Bounds() const { return bounds; }
    void AddFilterData(const std::shared_ptr<Material>& material, MeshRenderer& filter, int submeshIndex);
    void Batch(const BatchSettings& settings);
    /// Destroys the combined objects and activates the sources.
    void Dispose();

private:
    std::string name;
    std::vector<Handle<MeshRenderer>> renderers;
    OrderedMap<std::shared_ptr<Material>, std::vector<MeshFilterData>> materialMapping;
    std::vector<PatchMaterialBatcher> materialPatches;
    Node* transform;
    engine::Bounds bounds;
};

}  // namespace visual
