#pragma once

#include "app/fwd.h"
#include "core/flow/scene_loader.h"

namespace app {

/// Runs a scene's flow when its container starts.
class BaseSceneIniter : public IInitializable {
public:
    explicit BaseSceneIniter(SceneLoader& sceneLoader) : sceneLoader(sceneLoader) {}

    void Initialize() final { RunSceneFlow(); }

protected:
    virtual void RunSceneFlow() = 0;

    SceneLoader& sceneLoader;
};

/// The game starts here, and goes straight on to the loading screen.
class SplashSceneIniter : public BaseSceneIniter {
public:
    using BaseSceneIniter::BaseSceneIniter;

protected:
    void RunSceneFlow() override { sceneLoader.LoadScene(SceneLoader::GetSceneNameByType(SceneType::Loading)); }
};

}  // namespace app
