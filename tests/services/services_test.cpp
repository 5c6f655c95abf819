#include "services_test.h"

#include "app/game.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/installers.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/ua_analytics_controller.h"
#include "services/installers.h"

namespace tests {

ServicesTest::ServicesTest()
    : DrivenTest([this](Engine& game) {
          app::RegisterComponents(game.components);
          game.scenes.Define(
              {.name = "Colony", .install = [](Scene& scene) { scene.GetContainer().Bind<UaAnalyticsController>(); }});
          game.scenes.OpenProject([this](Scene& scene) {
              scene.GetContainer()
                  .BindInstance(colony)
                  .As<IProgressSource, ILocationList, ILevelUpSource, IBannerProgress>();
              scene.BindNewComponent<AppEventsBroadcaster>();
              SaveSystemInstaller::InstallBindings(scene);
              IntegrationInstaller::InstallBindings(scene);
              AnalyticsInstaller::InstallBindings(scene);
              InstallRemoteConfig(scene);
              AdsInstaller::InstallBindings(scene);
          });
          Get<GameAnalytics>().Init();
      }) {}

}  // namespace tests
