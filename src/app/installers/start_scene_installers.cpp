/*
 * Binds one flow object for each start scene; the loading flow also needs the bar widget, which
 * comes from its scene.
 */
#include "app/flow/loading_scene_initer.h"
#include "app/installers/installers.h"
#include "core/flow/loading_bar_widget.h"

namespace app {

void SplashSceneInstaller::InstallBindings(Container& container, Scene& /*scene*/) {
    container.Bind<SplashSceneIniter>();
}

void LoadingSceneInstaller::InstallBindings(Container& container, Scene& scene) {
    scene.BindComponent<LoadingBarWidget>();
    container.Bind<LoadingSceneIniter>();
}

}  // namespace app
