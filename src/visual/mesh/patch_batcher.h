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
    /// Deactivates the sources that it has taken in, and remembers which of them it hid.
    void Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& sources, Vec3 pivot,
               const std::string& postfix);
    void AddObject(std::size_t index, Vec3 pivot, const std::string& postfix);
    void AddCustomMesh(std::size_t index, const std::string& postfix);
    /// Destroys the combined objects and shows again what the batch hid.
    void Dispose();

private:
    std::string NameOf(std::size_t index, const std::string& postfix) const;

    std::vector<Handle<MeshRenderer>> filters;
    std::vector<SimpleMesh> simpleMeshes;
    /// The sources that were shown until the batch took them in. Those hidden already, or by someone else, are not.
    std::vector<Handle<Node>> hidden;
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
    /// Destroys the combined objects and activates the sources that the batch deactivated.
    void Dispose();

private:
    std::string name;
    OrderedMap<std::shared_ptr<Material>, std::vector<MeshFilterData>> materialMapping;
    std::vector<PatchMaterialBatcher> materialPatches;
    Node* transform;
    engine::Bounds bounds;
};

}  // namespace visual
