/*
 * Stamps textures into a render texture that covers a rectangle of the ground, and maps meshes
 * onto the same rectangle. A stamp first copies the current picture aside, then draws over it with
 * a material that reads the copy. After `Dispose`, stamping and clearing do nothing.
 */
#include "visual/painting/texture_renderer.h"

#include "engine/assets/archive.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace visual {

namespace {

constexpr auto BlendTex = "_BlendTex";
constexpr auto RenderTex = "_RenderTex";
constexpr auto RenderTextureSt = "_Texture_ST";
constexpr auto ColorID = "_Color";

}  // namespace

void TextureRendererProps::Describe(Archive& archive) {
    archive.Field("BlitTexture", BlitTexture);
}

TextureRenderer::TextureRenderer(Graphics& graphics, Rect rect, const TextureRendererProps& props, int textureSize)
    : graphics(graphics),
      rt(std::make_shared<RenderTexture>(Int2(textureSize))),
      before(std::make_shared<RenderTexture>(Int2(textureSize))),
      material(props.BlitTexture),
      rect(rect) {
    // Set once, as every stamp refreshes the contents of this same texture.
    material.Set(BlendTex, before);
}

Vec4 TextureRenderer::CalculateST(Vec2 pos, float scale) const {
    // In a rectangle of 10 by 10 around the origin, a stamp of scale 2 at (5, 0) gives (0.5, 0,
    // 0.2, 0.2).
    return {(pos - rect.Center()) / rect.Size(), scale / rect.Size()};
}

void TextureRenderer::Render(const std::shared_ptr<engine::Texture>& texture, Vec2 pos, float scale, Color color) {
    if (!rt) return;
    material.Set(ColorID, color);
    material.Set(RenderTex, texture);
    material.Set(RenderTextureSt, CalculateST(pos, scale));
    // Must come before the stamp, which would otherwise blend over an outdated picture and lose
    // the marks made since.
    graphics.Blit(rt.get(), *before);
    graphics.Blit(texture.get(), *rt, &material);
}

void TextureRenderer::Clear(Color background) {
    if (rt) graphics.Clear(*rt, background.Shaded(background.a));
}

void TextureRenderer::Dispose() {
    // The material shares ownership of the textures, so it has to let go of them too.
    material.textures.clear();
    rt = before = nullptr;
}

void UVRectMapper::Map(const Node& transform, Mesh& mesh, Rect rect) {
    if (mesh.uvs.empty()) mesh.uvs.emplace_back();
    mesh.uvs[0].clear();
    for (const Vec3& vertex : mesh.vertices) {
        const Vec3 world = transform.TransformPoint(vertex);
        // Measured from the rectangle's corner, not its centre: in a rectangle from -5 to 5, a
        // world x of 0 gives 0.5.
        mesh.uvs[0].emplace_back((Vec2(world.x, world.z) - rect.min) / rect.Size(), 0, 0);
    }
    mesh.MarkChanged();
}

}  // namespace visual
