/*
 * Sets up the reduced game behind ServicesTest: the real save, integration, analytics,
 * configuration and ads installers run over a fake colony, which is bound under the four
 * interfaces through which the services ask about the game.
 */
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
          game.scenes.Define({.name = "Colony", .install = [](Container& container, Scene&) {
                                  container.Bind<UaAnalyticsController>();
                              }});
          game.scenes.OpenProject([this](Container& container, Scene& scene) {
              container.BindInstance(colony).As<IProgressSource, ILocationList, ILevelUpSource, IBannerProgress>();
              scene.BindNewComponent<AppEventsBroadcaster>();
              SaveSystemInstaller::InstallBindings(container);
              IntegrationInstaller::InstallBindings(container);
              AnalyticsInstaller::InstallBindings(container, scene);
              InstallRemoteConfig(container, scene);
              AdsInstaller::InstallBindings(container, scene);
          });
          // Init comes last because GameAnalytics is resolved from the project container, which
          // has its bindings only after OpenProject has run the installers.
          Get<GameAnalytics>().Init();
      }) {}

}  // namespace tests
