/*
 * Sets up a texture renderer from authored settings and shows its picture on the node's own mesh.
 * Loading creates the renderer that `Awake` then clears and puts on the mesh, so the two must run
 * in that order.
 */
#include "visual/painting/texture_renderer_trial.h"

#include "engine/engine.h"

namespace visual {

void TextureRendererTest::Describe(Archive& archive) {
    archive.Field("rendererProps", rendererProps);
    archive.Field("resolution", resolution);
    archive.Field("backgroundColor", backgroundColor);
    archive.Field("rect", rect);
    archive.Field("tex", texKey);
    archive.Field("color", color);
    archive.Field("pos", pos);
    archive.Field("scale", scale);
}

void TextureRendererTest::OnLoad() {
    Assets& assets = GetEngine().assets;
    renderer = &GetNode().Get<MeshRenderer>();
    if (!texKey.empty()) tex = assets.Get<Texture>(texKey);
    tr = std::make_unique<TextureRenderer>(GetEngine().graphics, rect, *assets.Get<TextureRendererProps>(rendererProps),
                                           resolution);
}

void TextureRendererTest::Awake() {
    if (!renderer->mesh) GetNode().Reject("has no mesh to show the marks on");
    Clear();
    auto& material = renderer->materials.at(0);
    // A copy, so that other objects sharing this material keep their own texture.
    material = std::make_shared<Material>(*material);
    material->Set("_MainTex", tr->Texture());
    // Copied for the same reason, since the mapping overwrites the mesh's first texture
    // coordinates.
    renderer->mesh = std::make_shared<Mesh>(*renderer->mesh);
    UVRectMapper::Map(GetNode(), *renderer->mesh, rect);
}

}  // namespace visual
