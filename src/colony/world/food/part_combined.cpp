/*
 * Replaces the separate renderers below its node with a single child mesh, and leaves the old ones
 * disabled.
 */
#include "colony/world/food/part_combined.h"

#include "engine/render/mesh_renderer.h"

namespace colony {

void PartCombined::Start() {
    const std::vector<MeshRenderer*> particles = GetNode().GetAllInChildren<MeshRenderer>();
    if (particles.empty()) return;
    const auto combined = std::make_shared<Mesh>();
    // Vertices go from the piece to the world to this node, so the merged mesh lands where the
    // pieces stood.
    const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
    for (MeshRenderer* piece : particles) {
        if (piece->mesh) combined->Append(*piece->mesh, toLocal * piece->GetNode().WorldMatrix(), piece->tint);
        piece->SetEnabled(false);
    }
    GetNode().CreateChild("combined").AddComponent<MeshRenderer>(combined, particles.front()->materials.at(0));
}

}  // namespace colony
