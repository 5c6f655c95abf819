#pragma once

#include "core/flow/scene_loader.h"
#include "engine/assets/archive.h"
#include "services/analytics/networks/direct_networks.h"

namespace services {

/// Prepares the attribution network in the first scene, and goes on to the next unless something else there does.
class RequestIdfa : public Component {
public:
    void Describe(Archive& archive) override {
        archive.Field("nextSceneName", nextSceneName);
        archive.Field("startLoadingScene", startLoadingScene);
    }
    void Construct(AppsFlyerAnalyticsNetwork& network, SceneLoader& loader) {
        attribution = &network;
        sceneLoader = &loader;
    }

protected:
    void Start() override {
        attribution->PrepareNetwork();
        if (startLoadingScene) sceneLoader->LoadScene(nextSceneName);
    }

private:
    std::string nextSceneName = SceneLoader::GetSceneNameByType(SceneType::Loading);
    bool startLoadingScene = true;
    AppsFlyerAnalyticsNetwork* attribution = nullptr;
    SceneLoader* sceneLoader = nullptr;
};

}  // namespace services
