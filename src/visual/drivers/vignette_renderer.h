#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "visual/fwd.h"

namespace visual {

/// Shades the edges of its node's camera's picture. It draws a ring, so the middle of the screen costs nothing.
class VignetteRenderer : public Component {
public:
    void Describe(Archive& archive) override;

    /// As a fraction of half the screen's shorter side.
    void SetWidth(float value);
    /// How strongly it shows; at 0 it is not drawn.
    void SetTransparency(float value);

protected:
    void OnLoad() override;
    void Awake() override;

private:
    static std::shared_ptr<Mesh> CreateMesh();
    void InitMeshFilter();
    void InitMeshRenderer();
    void UpdateWidth();
    void UpdateTransparency();
    void UpdateTint();
    void UpdateBlendMode();

    std::string textureKey;
    /// Runs from the screen's edge inwards. With none, the tint just fades out.
    std::shared_ptr<Texture> texture;
    std::string shader = "vignette";
    Color tint = Color::Black().WithAlpha(0.18f);
    BlendFactor blendSrc = BlendFactor::SrcAlpha;
    BlendFactor blendDst = BlendFactor::OneMinusSrcAlpha;
    float transparency = 1;
    float width = 0.35f;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    Camera* camera = nullptr;
    Node* root = nullptr;
};

}  // namespace visual
