/*
 * Keeps one render texture and a list of models per placement, while all placements share one
 * camera, which targets a single texture at a time. CreateRenderTexture must come first for a
 * placement, then SetModel or SetModels, then ShowModels. Release hands the camera to the last
 * placement left in the map, or switches the stage off when none is left.
 */
#include "core/previews/object_to_render_texture_renderer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace core {

using Controller = ObjectToRenderTextureRendererController;

void ObjectToRenderTextureRendererView::OnLoad() {
    camera = Find<Camera>("camera");
    modelRoot = Find("modelRoot");
    rootObject = Find("rootObject");
}

ObjectToRenderTextureRendererContainer& Controller::At(const std::string& placement) {
    if (!containers.Contains(placement)) Fail("The placement \"{}\" has no render texture", placement);
    return containers[placement];
}

template <class Action>
void Controller::ForEachModel(const std::string& placement, Action action) {
    // Tested before At, which would throw: hiding or releasing the models of an unknown placement
    // does nothing.
    if (!containers.Contains(placement)) return;
    for (const Handle<Node>& model : At(placement).ModelObjects) {
        if (model) action(*model);
    }
}

void Controller::CreateRenderTexture(int width, int height, const std::string& placement) {
    constexpr int DepthBits = 16;
    constexpr int Samples = 4;
    // Erasing the entry drops its model list too, so models must be set again after a texture is
    // replaced.
    ReleaseTexture(placement);
    const auto texture = std::make_shared<RenderTexture>(Int2(width, height), DepthBits, Samples);
    texture->filter = Texture::Filter::Point;
    containers[placement].RenderTexture = texture;
    view.camera->targetTexture = texture;
}

std::shared_ptr<RenderTexture> Controller::GetRenderTexture(const std::string& placement) {
    return At(placement).RenderTexture;
}

void Controller::SetModel(Node& model, const std::string& placement) {
    SetModels(std::array{&model}, placement);
    view.modelInstance = model;
}

void Controller::SetModels(std::span<Node* const> models, const std::string& placement) {
    At(placement).ModelObjects.assign(models.begin(), models.end());
    const int layer = view.GetEngine().layers.IndexOf(LayerName);
    ForEachModel(placement, [&](Node& model) { model.SetLayerRecursively(layer); });
}

void Controller::ShowModels(const std::string& placement) {
    view.rootObject->SetActive(true);
    ForEachModel(placement, [](Node& model) { model.SetActive(true); });
}

void Controller::HideModels(const std::string& placement) {
    ForEachModel(placement, [](Node& model) { model.SetActive(false); });
}

void Controller::SetModelAngle(float angle) {
    // The angle is absolute: 30 and then 45 leaves the model at 45, not 75.
    if (view.modelInstance) view.modelInstance->SetRotation(Euler({0, angle, 0}));
}

void Controller::ReleaseModels(const std::string& placement) {
    ForEachModel(placement, [](Node& model) { model.Destroy(); });
}

void Controller::ReleaseTexture(const std::string& placement) {
    // The camera loses its target even if it was drawing another placement; Release then calls
    // TrySwitchRenderTexture to give it one.
    if (containers.Erase(placement)) view.camera->targetTexture = nullptr;
}

void Controller::Release(const std::string& placement) {
    ReleaseTexture(placement);
    TrySwitchRenderTexture();
}

void Controller::TrySwitchRenderTexture() {
    if (containers.empty()) return view.rootObject->SetActive(false);
    // With a, b and c created in that order, releasing c picks b, while releasing a picks c again.
    const auto& [placement, container] = *std::prev(containers.end());
    view.camera->targetTexture = container.RenderTexture;
    ShowModels(placement);
}

}  // namespace core
