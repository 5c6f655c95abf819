#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "visual/fwd.h"

namespace visual {

struct TextureRendererProps {
    /// The name of the shader that stamps.
    std::string BlitTexture;

    void Describe(Archive& archive);
};

/// Collects marks, such as trails or splats, in a square texture that stands for a rectangle of the ground.
class TextureRenderer {
public:
    /// The rectangle's y is the world's z.
    TextureRenderer(Graphics& graphics, Rect rect, const TextureRendererProps& props, int textureSize);

    /// Null once disposed.
    const std::shared_ptr<RenderTexture>& Texture() const { return rt; }
    /// Stamps a square of `scale` world units around `pos`.
    void Render(const std::shared_ptr<engine::Texture>& texture, Vec2 pos, float scale, Color color);
    /// The stamp's offset from the rectangle's centre and its size, as fractions of the rectangle.
    Vec4 CalculateST(Vec2 pos, float scale) const;
    void Clear(Color background);
    void Dispose();

private:
    Graphics& graphics;
    std::shared_ptr<RenderTexture> rt;
    /// What a stamp is blended over: a shader may not read the texture that it draws into.
    std::shared_ptr<RenderTexture> before;
    Material material;
    Rect rect;
};

/// Makes a mesh show its part of a `TextureRenderer`'s rectangle.
struct UVRectMapper {
    static void Map(const Node& transform, Mesh& mesh, Rect rect);
};

}  // namespace visual
