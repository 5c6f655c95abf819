/*
 * Sorts the submeshes of one cell's renderers by material, then merges each group into combined
 * objects below a common node. When a combined mesh is full, the group goes on in another object.
 * Sources are deactivated once they have been taken in, and the batcher that did so keeps them on
 * a list for its own `Dispose`. The grouping survives a `Dispose`, so the same cell can be batched
 * again.
 */
#include "visual/mesh/patch_batcher.h"

#include "engine/engine.h"

namespace visual {

void PatchMaterialBatcher::Init(Node& newParent, std::shared_ptr<Material> newMaterial) {
    filters.clear();
    simpleMeshes.clear();
    hidden.clear();
    parent = &newParent;
    material = std::move(newMaterial);
}

std::string PatchMaterialBatcher::NameOf(std::size_t index, const std::string& postfix) const {
    return fmt::format("patch-{0}-{1}-{2}", postfix, material->name, index);
}

void PatchMaterialBatcher::AddObject(std::size_t index, Vec3 pivot, const std::string& postfix) {
    Node& object = parent->CreateChild(NameOf(index, postfix));
    object.SetLocalPosition(pivot);
    filters.emplace_back(&object.AddComponent<MeshRenderer>(nullptr, material));
}

void PatchMaterialBatcher::AddCustomMesh(std::size_t index, const std::string& postfix) {
    simpleMeshes.emplace_back(NameOf(index, postfix));
}

void PatchMaterialBatcher::Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& sources, Vec3 pivot,
                                 const std::string& postfix) {
    // Adds to both lists together, because the object at an index later receives the mesh at the
    // same index.
    const auto startOutput = [&] {
        AddObject(filters.size(), pivot, postfix);
        AddCustomMesh(simpleMeshes.size(), postfix);
    };
    startOutput();
    for (const auto& [filter, submesh] : sources) {
        if (!filter) continue;
        Node& source = filter->GetNode();
        // Such a mesh would not fit even into an empty output, so the loop below would start new
        // outputs without end.
        if (filter->mesh->vertices.size() > MeshBatcher::MostVertices) {
            source.GetEngine().log.Warning("{} has too many vertices to be batched", source.name);
            continue;
        }
        // If 40000 vertices are held and 40000 more come, the first try is refused and the second
        // goes into a new output. Earlier outputs are not tried again.
        while (!MeshBatcher::Batch(settings, simpleMeshes.back(), *filter, submesh, filters.back()->GetNode())) {
            startOutput();
        }
        // A source may come twice, through two slots or two materials. It is still merged each
        // time, but is listed just by the batch that found it active, so a source that was hidden
        // beforehand stays hidden after `Dispose`.
        if (!source.IsActiveSelf()) continue;
        source.SetActive(false);
        hidden.emplace_back(&source);
    }
    // The meshes are handed over once, at the end, when no more pieces can be added.
    for (std::size_t i = 0; i < filters.size(); ++i) filters[i]->mesh = simpleMeshes[i].ToMesh();
}

void PatchMaterialBatcher::Dispose() {
    for (const auto& filter : filters) {
        if (filter) filter->GetNode().DestroyNow();
    }
    filters.clear();
    simpleMeshes.clear();
    for (const auto& source : hidden) {
        // The handle is tested first, since a source may have been destroyed while it was hidden.
        if (source) source->SetActive(true);
    }
    hidden.clear();
}

PatchBatcher::PatchBatcher(const std::vector<MeshRenderer*>& newRenderers, Node& transform, engine::Bounds bounds,
                           std::string name)
    : name(std::move(name)), transform(&transform), bounds(bounds) {
    for (MeshRenderer* renderer : newRenderers) {
        // The slot of a material doubles as the index of the submesh that it draws.
        for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
            AddFilterData(renderer->materials[slot], *renderer, slot);
        }
    }
}

void PatchBatcher::AddFilterData(const std::shared_ptr<Material>& material, MeshRenderer& filter, int submeshIndex) {
    if (!material) return filter.GetEngine().log.Error("{} has no material", filter.GetNode().name);
    materialMapping[material].push_back({&filter, submeshIndex});
}

void PatchBatcher::Batch(const BatchSettings& settings) {
    for (const auto& [material, sources] : materialMapping) {
        materialPatches.emplace_back(*transform, material).Batch(settings, sources, bounds.Center(), name);
    }
}

void PatchBatcher::Dispose() {
    for (PatchMaterialBatcher& patch : materialPatches) patch.Dispose();
    materialPatches.clear();
}

}  // namespace visual
