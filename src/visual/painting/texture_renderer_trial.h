#pragma once

#include "engine/render/mesh_renderer.h"
#include "visual/painting/texture_renderer.h"

namespace visual {

/// For trying a `TextureRenderer`: shows its marks on the mesh of its own node.
class TextureRendererTest : public Component {
public:
    void Describe(Archive& archive) override;

    void Render() { tr->Render(tex, pos, scale, color); }
    void Clear() { tr->Clear(backgroundColor); }

    /// Authored as a key. With none, the stamp is a plain square.
    std::shared_ptr<Texture> tex;
    Color color;
    Vec2 pos;
    float scale = 1;

protected:
    void OnLoad() override;
    void Awake() override;
    void OnDestroy() override { tr->Dispose(); }

private:
    std::string rendererProps = "settings/texture_renderer";
    std::string texKey;
    int resolution = 256;
    Color backgroundColor;
    Rect rect = Rect::Around({}, Vec2(1));
    MeshRenderer* renderer = nullptr;
    std::unique_ptr<TextureRenderer> tr;
};

}  // namespace visual
