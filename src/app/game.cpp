/*
 * Registers the game's components and composes its scenes. Components come first, because the
 * scene templates name them; then each scene gets a name, a template, the scenes it builds on and
 * its installer. Defining a scene does not load it: the project opens, Splash loads, its flow goes
 * on to Loading, and that one adds Game, Battle and Ui.
 */
#include "app/game.h"

#include "app/flow/start_app_pop_up_controller.h"
#include "app/flow/ui_scene_controller.h"
#include "app/installers/installers.h"
#include "app/settings/settings_window_view.h"
#include "battle/battle_installer.h"
#include "battle/screens/battle_windows_installer.h"
#include "boosters/boosters_installer.h"
#include "boosters/skins/skins_installer.h"
#include "colony/components.h"
#include "colony/screens/screens_installer.h"
#include "colony/world/decor/decor_components.h"
#include "core/installers.h"
#include "engine/engine.h"
#include "services/installers.h"
#include "shop/shop_installer.h"
#include "visual/visual_components.h"

namespace app {

void RegisterComponents(ComponentRegistry& registry) {
    visual::RegisterComponents(registry);
    core::RegisterComponents(registry);
    services::RegisterComponents(registry);
    registry.Add<SettingsWindowView, UiSceneController>();
    colony::RegisterWorldComponents(registry);
    colony::ScreensInstaller::RegisterComponents(registry);
    colony::RegisterTutorialComponents(registry);
    boosters::BoostersInstaller::RegisterComponents(registry);
    battle::BattleInstaller::RegisterComponents(registry);
    battle::BattleWindowsInstaller::RegisterComponents(registry);
    shop::ShopInstaller::RegisterComponents(registry);
    registry.Add<StartAppPopUpController>();
    colony::RegisterDecorComponents(registry);
    boosters::SkinsInstaller::RegisterComponents(registry);
}

void ComposeGame(Engine& game) {
    app::RegisterComponents(game.components);
    Scenes& scenes = game.scenes;
    scenes.Define({"Splash", "scenes/splash", {}, SplashSceneInstaller::InstallBindings});
    scenes.Define({"Loading", "scenes/loading", {}, LoadingSceneInstaller::InstallBindings});
    scenes.Define({"Game", "scenes/game", {}, GameSceneInstaller::InstallBindings});
    // Names Game as its base, so that the arena may use the colony's bindings; Ui below names
    // both.
    scenes.Define({"Battle", "scenes/battle", {"Game"}, InstallBattleScene});
    scenes.Define({"Ui", "scenes/ui", {"Game", "Battle"}, UiSceneInstaller::InstallBindings});
    // Must come before the first scene, since the splash flow takes the SceneLoader that the
    // project's installer binds.
    scenes.OpenProject(InstallProject);
    scenes.Load("Splash", LoadMode::Single);
}

}  // namespace app
