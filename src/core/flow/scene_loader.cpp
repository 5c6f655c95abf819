/*
 * Maps scene types to names for the scene system, and holds an asynchronously loaded scene back
 * until it is ready.
 */
#include "core/flow/scene_loader.h"

#include "engine/base/enum_names.h"

namespace core {

std::string SceneLoader::GetSceneNameByType(SceneType type) {
    return std::string(EnumName(type));
}

Task<> SceneLoader::LoadSceneAsync(SceneType type, LoadMode mode) {
    const auto load = scenes.Load(GetSceneNameByType(type), mode);
    // Activation stays barred while the loop below polls once a frame.
    load->allowActivation = false;
    while (load->progress < SceneLoad::ReadyProgress) co_await scheduler.NextFrame();
    load->allowActivation = true;
}

void SceneLoader::SetActiveScene(SceneType type) {
    // Only a successful switch is logged, but listeners are told either way.
    if (scenes.SetActive(GetSceneNameByType(type))) log.Info("set active scene :{}", EnumName(type));
    OnSceneChange(type);
}

}  // namespace core
