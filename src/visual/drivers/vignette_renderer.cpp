/*
 * Builds a child node in front of the camera that carries a ring mesh and a material of its own.
 * Awake creates the node first, then the renderer, then fills in the material, which both share by
 * pointer. The setters store their value and pass it straight to that material, which exists from
 * construction, so they also work before Awake.
 */
#include "visual/drivers/vignette_renderer.h"

#include <bit>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace visual {

namespace {

constexpr auto MainTex = "_MainTex";
constexpr auto Ratio = "_Ratio";
constexpr auto Width = "_Width";
constexpr auto BlendSrc = "_BlendSrc";
constexpr auto BlendDst = "_BlendDst";
constexpr auto Transparency = "_Transparency";
constexpr auto Tint = "_Tint";
constexpr auto Vertical = "_Vertical";
constexpr auto Distance = "_Distance";

constexpr int OverlayQueue = 4000;
constexpr float BeyondNearClip = 0.1f;

}  // namespace

void VignetteRenderer::Describe(Archive& archive) {
    archive.Field("texture", textureKey);
    archive.Field("shader", shader);
    archive.Field("tint", tint);
    archive.Field("blendSrc", blendSrc);
    archive.Field("blendDst", blendDst);
    archive.Field("transparency", transparency);
    archive.Field("width", width);
}

void VignetteRenderer::OnLoad() {
    camera = &GetNode().Get<Camera>();
    if (!textureKey.empty()) texture = GetEngine().assets.Get<Texture>(textureKey);
}

void VignetteRenderer::Awake() {
    root = &GetNode().CreateChild("Vignette");
    // Just past the near plane, so that the ring is not clipped away.
    root->SetLocalPosition({0, 0, camera->nearClip + BeyondNearClip});
    // Takes the lowest layer that the camera draws: a mask of binary 1100 gives layer 2. An empty
    // mask has no such bit, so the layer is left alone.
    if (camera->cullingMask) root->layer = std::countr_zero(camera->cullingMask);
    InitMeshFilter();
    InitMeshRenderer();
}

std::shared_ptr<Mesh> VignetteRenderer::CreateMesh() {
    auto mesh = std::make_shared<Mesh>();
    auto& inwards = mesh->uvs.emplace_back();
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        // Both vertices of a corner share one position and differ only in this coordinate, 0 on
        // the outer rim and 1 on the inner.
        for (const float inner : {0.f, 1.f}) {
            mesh->vertices.emplace_back(corner, 0);
            mesh->normals.push_back(axis::Forward);
            inwards.emplace_back(inner);
        }
    }
    // Corner k owns vertices 2k and 2k + 1. Each six indices join two adjacent corners, and the
    // last six lead from 6 and 7 back to 0 and 1.
    mesh->Triangles() = {0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0};
    return mesh;
}

void VignetteRenderer::InitMeshFilter() {
    root->AddComponent<MeshRenderer>(CreateMesh(), material);
}

void VignetteRenderer::InitMeshRenderer() {
    // A camera that draws into a texture has that texture's shape, not the screen's.
    const Vec2 size = camera->targetTexture ? camera->targetTexture->Size() : GetEngine().screen.size;
    const float aspect = size.x / size.y;
    material->shader = shader;
    material->renderQueue = OverlayQueue;
    material->blend = Material::Blend::Factors;
    // The ring has to cover the scene whatever its depth, and must leave no depth behind.
    material->depthTest = material->depthWrite = false;
    material->twoSided = true;
    material->Set(MainTex, texture);
    material->SetKeyword("TEXTURED", texture != nullptr);
    material->Set(Ratio, aspect);
    // 1080 by 1920 has an aspect of 0.5625 and counts as vertical, as does a square.
    material->Set(Vertical, aspect <= 1 ? 1.f : 0.f);
    material->Set(Distance, root->LocalPosition().z);
    UpdateTint();
    UpdateWidth();
    UpdateBlendMode();
    UpdateTransparency();
}

void VignetteRenderer::SetWidth(float value) {
    width = value;
    UpdateWidth();
}

void VignetteRenderer::SetTransparency(float value) {
    transparency = value;
    UpdateTransparency();
}

void VignetteRenderer::UpdateWidth() {
    material->Set(Width, width);
}

void VignetteRenderer::UpdateTransparency() {
    // There is no node before Awake; InitMeshRenderer calls this again once there is.
    if (root) root->SetActive(transparency != 0);
    material->Set(Transparency, transparency);
}

void VignetteRenderer::UpdateTint() {
    material->Set(Tint, tint);
}

void VignetteRenderer::UpdateBlendMode() {
    material->Set(BlendSrc, static_cast<float>(blendSrc));
    material->Set(BlendDst, static_cast<float>(blendDst));
}

}  // namespace visual
