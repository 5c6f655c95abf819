/*
 * Fills the container of the Game scene with the colony: economy, world, boosters, skins, rating
 * and tools. Small helpers group the bindings, but they run in sequence, so moving a call also
 * moves its objects in the order in which those with a role are initialised, ticked and disposed.
 * The Battle and Ui scenes are defined on top of this one and may take what is bound here.
 */
#include "app/installers/installers.h"
#include "app/settings/settings_window_model.h"
#include "boosters/boosters_installer.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "colony/ants/ant_army_controller.h"
#include "colony/ants/ant_model.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/game_screen/level_controller.h"
#include "colony/screens/rate_us/rate_us_controller.h"
#include "colony/service_queries.h"
#include "colony/tutorials/tutorial_settings_model.h"
#include "colony/world/ant_world_controller.h"
#include "colony/world/content/content_delivery.h"
#include "engine/engine.h"
#include "services/analytics/ua_analytics_controller.h"
#include "services/remote_config/game_remote_config.h"
#include "services/support/geolocation.h"
#include "services/support/language_manager.h"
#include "shop/shop_installer.h"

namespace app {

using namespace colony;

namespace {

void BindWorld(Container& container, Scene& scene) {
    container.Bind<LevelController>();
    container.Bind<ContentDelivery>();
    scene.BindSettings<LocationDatabase>(LocationDatabase::Key);
    scene.BindComponent<AntArmyController>();
    // StartAppPopUpController takes this one to learn whether the level is loaded.
    scene.BindComponent<AntWorldController>();
}

void BindBoosters(Scene& scene) {
    scene.BindSettings<AntModel>("settings/ant");
    scene.BindSettings<TutorialSettingsModel>("settings/tutorial");
}

void BindSkins(Scene& scene) {
    scene.BindSettings<AntSkinsContainer>(AntSkinsContainer::Key);
    scene.BindSettings<boosters::SkinsModel>("settings/skins/skins").As<ISkinSelection>();
    scene.BindSettings<boosters::AntWithChestBonusModel>("settings/skins/chest");
}

void BindTools(Container& container, Scene& scene) {
    container.Bind<GeolocationChecker>().Eager();
    // Bound here with the colony, though the Ui scene's installer resolves it too, for the shop's
    // InstagramUrl.
    scene.BindSettings<SettingsWindowModel>("settings/settings_window");
}

}  // namespace

void GameSceneInstaller::InstallBindings(Container& container, Scene& scene) {
    container.Bind<LanguageManager>();
    scene.BindSettings<EconomyModelContainer>("settings/economy/container");
    // The shop is bound in parts: this one for the colony, its remote settings with the project,
    // and the rest in the Ui scene.
    shop::ShopInstaller::InstallColonyBindings(scene);
    container.Bind<LevelUpSource>().As<ILevelUpSource>();
    container.Bind<UaAnalyticsController>();
    BindWorld(container, scene);
    BindBoosters(scene);
    BindSkins(scene);
    boosters::BoostersInstaller::InstallBindings(container, scene);
    container.Bind<RateUsController>();
    container.Bind<NativeRateUsManager>();
    BindTools(container, scene);
}

}  // namespace app
