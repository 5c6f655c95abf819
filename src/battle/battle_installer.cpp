/*
 * Tells the container how to build the battle: models, units, nests, upgrades and the flow that
 * drives them. Bindings come in two lifetimes, with InstallRemoteConfig serving the project scene
 * and InstallBindings the battle scene. Settings are bound to a path, scene components are taken
 * from the scene, and the remaining services are plain container bindings. RegisterComponents is
 * separate from both and makes the component types known to the registry.
 */
#include "battle/battle_installer.h"

#include "battle/entities/playable_entity_animator.h"
#include "battle/entities/playable_movement_calibration.h"
#include "battle/entities/playable_spawn_service.h"
#include "battle/entities/unit_state_machine.h"
#include "battle/flow/arena_ground.h"
#include "battle/flow/battle_main_controller.h"
#include "battle/flow/battle_main_event_manager.h"
#include "battle/flow/battle_main_model.h"
#include "battle/flow/battle_main_view.h"
#include "battle/flow/nest_events.h"
#include "battle/flow/scene_load_view.h"
#include "battle/nests/nest_controller.h"
#include "battle/powerups/battle_booster_models.h"
#include "battle/screens/battle_ui_scene.h"
#include "battle/widgets/upgrade_widget.h"
#include "engine/engine.h"

namespace battle {

namespace {

/// The battle models, each bound as itself and as all it offers.
void InstallModels(Container& container, Scene& scene) {
    // The interfaces in As let a user ask for just the part it needs, such as the info side,
    // without depending on the whole model. A class that asks for an interface left out of this
    // list has no binding here to meet it.
    scene.BindSettings<BattleMainModel>("settings/battle/main").As<IBattleMainModel, IBattleMainModelInfo>();
    scene.BindSettings<BattleLevelProgressModel>("settings/battle/level_progress")
        .As<IBattleLevelProgress, IBattleLevelInfo, IBattleLevelEvents>();
    scene.BindSettings<BattleStorageContainer>("settings/battle/storages");
    scene.BindSettings<PlayerUpgradeProgressModel>("settings/battle/player_upgrade")
        .As<IPlayerUpgradeProgress, IPlayerUpgradeInfo, IPlayerUpgradeEvents, IPlayerUpgrade>();
    // Bound without a settings path, unlike its neighbours, so no stored values are attached to it
    // here.
    container.Bind<PlayerUpgradePriceModel>();
    scene.BindSettings<EnemyUpgradeProgressModel>("settings/battle/enemy_upgrade")
        .As<IEnemyUpgrade, IEnemyUpgradeProgress>();
}

// Binds the data that units are made from, then the service that spawns them. Configs, states and
// templates are separate settings, each with its own path.
void InstallUnits(Container& container, Scene& scene) {
    scene.BindSettings<PlayableEntityConfigs>("settings/battle/units");
    scene.BindSettings<StateGraph>("settings/battle/states");
    scene.BindSettings<PlayableTemplateContainer>("settings/battle/templates");
    // A factory is used because the service needs a scene node and a PoolSettings value besides
    // the templates. The lambda keeps references to the container and the scene, so both must
    // still exist when it runs.
    container.BindFactory<PlayableSpawnService>([&container, &scene] {
        // Resolved inside the factory and not during installation, so the lookup takes place when
        // the service is built, with the bindings already made.
        auto& templates = container.Resolve<PlayableTemplateContainer>();
        Node* pool = scene.Root().Find("unitPool");
        // Stops with a clear message if the scene lacks the node, rather than passing a null
        // parent to the pool.
        if (!pool) Fail("The battle scene needs a \"unitPool\" node");
        return std::make_unique<PlayableSpawnService>(PoolSettings{1, pool}, templates);
    });
}

void InstallNests(Container& container, Scene& scene) {
    // One generator is bound under two interfaces, so users that generate a level and users that
    // load one can each ask for their own side.
    container.Bind<BattleLevelGenerator>().As<IBattleLevelGenerator, IBattleLevelLoader>();
    container.Bind<PlayableNestFactory>();
    container.Bind<PlayableNests>();
    // The formation and state views are components placed in the battle scene, so they are bound
    // through the scene, while the services around them are bound in the container.
    scene.BindComponent<PlayerFormationView>();
    scene.BindComponent<EnemyFormationView>();
    scene.BindComponent<PlayableStatesView>();
    container.Bind<PlayerConfigurationService>();
    container.Bind<EnemyConfigurationService>();
    container.Bind<PlayerNestSpawner>().As<INestSpawner>();
}

// Takes no scene, as everything here is a plain container binding with neither a settings path nor
// a scene node.
void InstallUpgrades(Container& container) {
    // Paying for an upgrade and asking whether one is available are two interfaces of the same
    // class, so both answers come from the same rules.
    container.Bind<UpgradePaymentService>().As<IUpgradePaymentService, IUpgradeAvailableService>();
    container.Bind<UpgradePriceService>().As<IUpgradePriceService>();
    container.Bind<UpgradePurchaseService>();
    container.Bind<AntPurchaseService>();
    container.Bind<UpgradeButtonRefreshService>();
    container.Bind<UpgradeButtonDataFactory>();
    container.Bind<UpgradeButtonStateFactory>();
    container.Bind<UpgradePurchaseCommandFactory>();
    container.Bind<UpgradesAnalyticsController>();
}

// Binds the camera, the nest control and the main battle controller. Views come from the scene and
// their controllers from the container.
void InstallFlow(Container& container, Scene& scene) {
    scene.BindComponent<PlayableCameraView>();
    container.Bind<PlayableCameraController>().As<IPlayableCamera>();
    container.Bind<NestController>();
    container.Bind<NestModel>().As<INestModelInfo>();
    // Split into a side that raises events and a side that observes them, so a listener need not
    // receive the means to raise them; the main event manager below follows the same pattern.
    container.Bind<NestEvents>().As<INestEvents, INestEventsObserver>();
    container.Bind<NestCommandsFactory>();
    scene.BindComponent<BattleMainView>();
    container.Bind<BattleMainEventManager>().As<IBattleMainEventManager, IBattleMainEvents>();
    // IBattleSkippable offers the controller to code that needs nothing but the skipping, without
    // the rest of its interface.
    container.Bind<BattleMainController>().As<IBattleMainController, IBattleSkippable>();
}

}  // namespace

void BattleInstaller::RegisterComponents(ComponentRegistry& registry) {
    // A component type that a scene or a template uses has to be listed here as well as bound. The
    // unit types are listed but not bound below, since units come from pooled templates and not
    // from the container.
    registry.Add<PlayableEntity, PlayableEntityAnimator, PlayableStatesView, PlayerFormationView, EnemyFormationView>();
    registry.Add<PlayableCameraView, BattleMainView, SceneLoadView, PlayableMovementCalibration, ArenaGround>();
    BattleUISceneInstaller::RegisterComponents(registry);
}

void BattleInstaller::InstallRemoteConfig(Scene& project) {
    // The currency is also bound under an interface of the colony namespace, so colony code can
    // reach the battle's currency without naming this class.
    project.BindSettings<BattleCurrencyProgressModel>("settings/battle/currency")
        .As<colony::IBattleCurrencyProgress, IBattleCurrencyProgress, IBattleCurrencyInfo>()
        .Eager();
    // The currency and the levels are marked Eager, while the boosters below are not.
    project.BindSettings<BattleLevelContainer>("settings/battle/levels").Eager();
    project.BindSettings<BattleStrengthBoosterModel>("settings/battle/boosters/strength");
    project.BindSettings<BattleSugarBoosterModel>("settings/battle/boosters/sugar");
    project.BindSettings<BattleAntCountBoosterModel>("settings/battle/boosters/extra_ants");
    project.BindSettings<BattleFreeUpgradeBooster>("settings/battle/boosters/free_upgrade");
    project.BindSettings<BattleBoosterModelContainer>("settings/battle/boosters/container");
}

// The order runs from data to the services and controllers that use it. A new binding belongs in
// the group that it serves, and a new settings path in InstallModels or InstallUnits.
void BattleInstaller::InstallBindings(Container& container, Scene& scene) {
    InstallModels(container, scene);
    InstallUnits(container, scene);
    InstallNests(container, scene);
    InstallUpgrades(container);
    InstallFlow(container, scene);
}

}  // namespace battle
