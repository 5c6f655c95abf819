/*
 * Sets up remote configuration first, then adds the settings of the shop, the colony and the
 * arena. They go into the project's container and not into a scene's, so they outlast the scenes
 * that use them.
 */
#include "app/installers/installers.h"
#include "battle/battle_installer.h"
#include "colony/economy/grow_ant_model.h"
#include "colony/economy/level_upgrades.h"
#include "engine/scene/scene.h"
#include "services/installers.h"
#include "shop/shop_installer.h"

namespace app {

void RemoteConfigInstaller::InstallBindings(Container& container, Scene& scene) {
    InstallRemoteConfig(container, scene);
    shop::ShopInstaller::InstallRemoteConfig(scene);
    // These five are eager, so they do not wait for a colony object to ask for them.
    scene.BindSettings<colony::GrowAntModel>("settings/economy/grow_ant").Eager();
    scene.BindSettings<colony::AntPowerModel>("settings/economy/ant_power").Eager();
    scene.BindSettings<colony::RefillLimitModel>("settings/economy/refill_limit").Eager();
    scene.BindSettings<colony::RefillSpeedModel>("settings/economy/refill_speed").Eager();
    scene.BindSettings<colony::TapFoodModel>("settings/economy/tap_food").Eager();
    battle::BattleInstaller::InstallRemoteConfig(scene);
}

}  // namespace app
