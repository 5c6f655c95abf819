#pragma once

#include <map>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"

namespace engine {

/// Turns draw lists into OpenGL ES 3.0 calls. `Graphics` creates it when the first thing is drawn.
///
/// Items are grouped by queue, material and mesh. A mesh that repeats is instanced; small ones that do not are merged,
/// if their material allows it. Within a transparent queue nothing is sorted by distance: use queues for that.
class Renderer {
public:
    Renderer(Assets& assets, const ShaderValues& globals);

    void DrawCamera(const CameraView& camera, RenderTexture& target, std::span<const DrawItem> items,
                    const Material* skybox);
    void DrawUi(const UiGeometry& geometry, RenderTexture& target);
    void Blit(const Texture* source, RenderTexture& target, const Material* material);
    void Clear(RenderTexture& target, Color color);
    Bitmap ReadPixels(const RenderTexture& source);
    void Present(const RenderTexture& frame, Int2 windowSize, Color bars);

    DrawStats stats;

private:
    struct Instance {
        Vec4 rows[3];
        Color tint;
        Vec4 custom;
    };
    /// Materials and meshes are ranked by first appearance, so that a frame does not depend on addresses.
    struct Sorted {
        std::array<int, 4> key;
        const DrawItem* item;
    };

    void Sort(std::span<const DrawItem> items, LayerMask layers);
    void DrawMaterial(std::span<const Sorted> group);
    void AddInstance(const Mat4& matrix, Color tint, Vec4 custom);
    void DrawInstances(const Mesh& mesh, int submesh);
    void Cover(const Material& material);
    void Use(const Material& material);
    void SetMainTexture(const Texture* texture);

    Assets& assets;
    const ShaderValues& globals;
    /// What the renderer itself tells the shaders, such as the camera.
    ShaderValues builtIn;
    std::map<std::string, GlProgram> programs;
    Texture white;
    Material copyMaterial{"copy"};
    Material uiMaterial{"ui"};

    GlBuffer instanceBuffer;
    GlMesh uiBuffers;
    GlVertexArray noVertices;
    std::vector<Sorted> sorted;
    std::unordered_map<const void*, int> ranks;
    std::vector<Instance> instances;
    Mesh merged;
};

}  // namespace engine
