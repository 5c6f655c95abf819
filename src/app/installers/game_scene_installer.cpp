#include "app/installers/installers.h"
#include "engine/engine.h"
#include "services/analytics/ua_analytics_controller.h"

namespace app {

void GameSceneInstaller::InstallBindings(Scene& scene) {
    Container& container = scene.GetContainer();
    container.Bind<UaAnalyticsController>();
}

}  // namespace app
