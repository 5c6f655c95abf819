#include "app/installers/installers.h"
#include "app/settings/settings_window_model.h"
#include "engine/engine.h"
#include "services/analytics/ua_analytics_controller.h"
#include "services/support/geolocation.h"
#include "services/support/language_manager.h"

namespace app {

void GameSceneInstaller::InstallBindings(Scene& scene) {
    Container& container = scene.GetContainer();
    container.Bind<LanguageManager>();
    container.Bind<UaAnalyticsController>();
    container.Bind<GeolocationChecker>().Eager();
    scene.BindSettings<SettingsWindowModel>("settings/settings_window");
}

}  // namespace app
