/*
 * Adds an insect and its shadow to the draw list each time the graphics collect, while the
 * component is enabled. The animator moves no joints here: its clip and time are packed into a
 * vector that goes along with the draw item. The list gets raw pointers, so the meshes and
 * materials held here must outlive its use.
 */
#include "visual/insects/insect_renderer.h"

#include "engine/engine.h"

namespace visual {

namespace {

constexpr float ShadowHeight = 0.04f;

}  // namespace

InsectRenderer::Motion InsectRenderer::MotionOf(std::string_view clip) {
    for (const Motion motion : {Motion::Walk, Motion::Eat, Motion::Attack, Motion::Death, Motion::Victory}) {
        if (clip.starts_with(EnumName(motion))) return motion;
    }
    return Motion::Stay;
}

void InsectRenderer::Describe(Archive& archive) {
    archive.Field("mesh", meshKey);
    archive.Field("material", materialKey);
    archive.Field("tint", tint);
    archive.Field("shadow", shadow);
}

void InsectRenderer::OnLoad() {
    Assets& assets = GetEngine().assets;
    // An empty key leaves a mesh set from code in place; without either, `Collect` draws nothing,
    // not even the shadow.
    if (!meshKey.empty()) mesh = assets.Get<Mesh>(meshKey);
    material = assets.Get<Material>(materialKey);
    shadowMesh = assets.Get<Mesh>("plane");
    shadowMaterial = assets.Get<Material>("materials/blob_shadow");
    animator = &GetNode().Get<Animator>();
    offbeat = GetEngine().random.Value();
}

void InsectRenderer::OnEnable() {
    collecting = GetEngine().graphics.OnCollect.Subscribe([this](DrawList& list) { Collect(list); });
}

void InsectRenderer::Collect(DrawList& list) const {
    if (!mesh) return;
    const Node& node = GetNode();
    const Motion motion = MotionOf(animator->CurrentClip());
    const bool loops = motion != Motion::Attack && motion != Motion::Death;
    // Attack and death play once, so an offset would start them partway through. With an `offbeat`
    // of 0.4, walking at 0.25 is sent as 0.65, an attack at 0.25 unchanged.
    const Vec4 pose(static_cast<int>(motion), animator->NormalizedTime() + (loops ? offbeat : 0), offbeat, 0);
    list.items.push_back({mesh.get(), material.get(), 0, node.layer, node.WorldMatrix(), tint, pose});
    if (shadow.x <= 0) return;
    // Built in the node's space, so the shadow turns and scales with the insect.
    const Mat4 below = node.WorldMatrix() * Compose({0, ShadowHeight, 0}, {}, {shadow.x, 1, shadow.y});
    list.items.push_back({shadowMesh.get(), shadowMaterial.get(), 0, node.layer, below});
}

}  // namespace visual
