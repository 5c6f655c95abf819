/*
 * Resolves the authored keys to shared assets on load, then, while enabled, adds an item for each
 * material that is set whenever the graphics collects.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/engine.h"

namespace engine {

void MeshRenderer::Describe(Archive& archive) {
    archive.Field("mesh", meshKey);
    archive.Field("material", materialKey);
    archive.Field("tint", tint);
    archive.Field("custom", custom);
}

void MeshRenderer::OnLoad() {
    Assets& assets = GetEngine().assets;
    if (!meshKey.empty()) mesh = assets.Get<Mesh>(meshKey);
    // Materials given to the constructor win over the key; otherwise the list gets a single slot
    // from `materialKey`.
    if (materials.empty()) materials = {assets.Get<Material>(materialKey)};
}

void MeshRenderer::OnEnable() {
    collecting = GetEngine().graphics.OnCollect.Subscribe([this](DrawList& list) {
        for (int i = 0; mesh && i < static_cast<int>(materials.size()); ++i) {
            if (!materials[i]) continue;
            list.items.push_back(
                {mesh.get(), materials[i].get(), i, GetNode().layer, GetNode().WorldMatrix(), tint, custom});
        }
    });
}

}  // namespace engine
