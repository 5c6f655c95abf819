#pragma once

#include <span>

#include "core/fwd.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace core {

/// The little stage on which models are photographed for the interface: a node "rootObject" that holds a "camera" and
/// a "modelRoot".
class ObjectToRenderTextureRendererView : public Component {
public:
    Camera& GetCamera() const { return *camera; }
    Node& ModelRoot() const { return *modelRoot; }

protected:
    void OnLoad() override;

private:
    friend class ObjectToRenderTextureRendererController;

    Camera* camera = nullptr;
    Node* modelRoot = nullptr;
    Node* rootObject = nullptr;
    /// The single model set last.
    Handle<Node> modelInstance;
};

/// What belongs to one placement.
struct ObjectToRenderTextureRendererContainer {
    std::shared_ptr<engine::RenderTexture> RenderTexture;
    std::vector<Handle<Node>> ModelObjects;
};

/// Draws models into textures that windows show as images. A placement is any name that the window chooses; asking
/// about one that has no texture throws, unless it is to hide or release it.
class ObjectToRenderTextureRendererController {
public:
    /// The only layer that the camera draws.
    static constexpr char LayerName[] = "ToRenderTexture";

    explicit ObjectToRenderTextureRendererController(ObjectToRenderTextureRendererView& view) : view(view) {}

    /// Replaces the placement's texture, if it has one, and points the camera at the new one.
    void CreateRenderTexture(int width, int height, const std::string& placement);
    std::shared_ptr<RenderTexture> GetRenderTexture(const std::string& placement);
    /// Where to put models.
    Node& ModelRoot() const { return view.ModelRoot(); }

    void SetModel(Node& model, const std::string& placement);
    void SetModels(std::span<Node* const> models, const std::string& placement);
    void ShowModels(const std::string& placement);
    void HideModels(const std::string& placement);
    /// Turns the model of the last `SetModel` about the up axis.
    void SetModelAngle(float angle);

    void ReleaseModels(const std::string& placement);
    void ReleaseTexture(const std::string& placement);
    /// Drops the placement and goes back to the one created before it. Its models stay: their window destroys them.
    void Release(const std::string& placement);

private:
    ObjectToRenderTextureRendererContainer& At(const std::string& placement);
    void TrySwitchRenderTexture();
    template <class Action>
    void ForEachModel(const std::string& placement, Action action);

    ObjectToRenderTextureRendererView& view;
    OrderedMap<std::string, ObjectToRenderTextureRendererContainer> containers;
};

}  // namespace core
