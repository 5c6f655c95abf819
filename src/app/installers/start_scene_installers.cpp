#include "app/flow/loading_scene_initer.h"
#include "app/installers/installers.h"
#include "core/flow/loading_bar_widget.h"

namespace app {

void SplashSceneInstaller::InstallBindings(Scene& scene) {
    scene.GetContainer().Bind<SplashSceneIniter>();
}

void LoadingSceneInstaller::InstallBindings(Scene& scene) {
    scene.BindComponent<LoadingBarWidget>();
    scene.GetContainer().Bind<LoadingSceneIniter>();
}

}  // namespace app
