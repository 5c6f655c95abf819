/*
 * Makes the colony's screens known in three ways: component types by class, window controllers by
 * the layout they open with, and shared objects by binding. A new screen usually touches more than
 * one of these lists, since its view, its controller and its model are entered separately.
 */
#include "colony/screens/screens_installer.h"

#include "colony/screens/common/resource_counter.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/game_screen/game_screen_window.h"
#include "colony/screens/game_screen/restart_window.h"
#include "colony/screens/level_up/level_up_window_controller.h"
#include "colony/screens/main/main_screen_window_controller.h"
#include "colony/screens/map/map_window_controller.h"
#include "colony/screens/rate_us/rate_us_window_controller.h"
#include "colony/screens/victory/victory_window_controller.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "colony/screens/welcome_back/welcome_back_window_controller.h"
#include "core/flow/pop_up_callbacks.h"
#include "engine/engine.h"

namespace colony {

// The views listed here are the types that other code looks up on nodes, as MapWindowView does
// with its MapLocationView children.
void ScreensInstaller::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<BottomBarView, ClaimButtonsView, FlyingIcons, MainScreenToggleButtonView, ResourceCounter>();
    registry.Add<GrowAntButtonView, GrowProgressBarView, MainScreenWindowView, ResourceBarView, UpgradedButtonView>();
    registry.Add<LevelUpWindowView, MapLocationView, MapWindowView, RateUsWindowView, VictoryWindowView>();
    registry.Add<BattleWelcomeBackController, WelcomeBackController, WelcomeBackWindowView>();
    registry.Add<GameScreenWindowView, RestartWindowView>();
}

// Each controller type is paired with one layout path. Windows are then asked for by type, as in
// ShowModal<WelcomeBackWindowController>, so the path is written only here.
void ScreensInstaller::AddWindows(WindowCatalog& windows) {
    windows.Add<MainScreenWindowController>("ui/colony/main_screen");
    windows.Add<LevelUpWindowController>("ui/colony/level_up");
    windows.Add<RateUsWindowController>("ui/colony/rate_us");
    windows.Add<VictoryWindowController>("ui/colony/victory");
    windows.Add<MapWindowController>("ui/colony/map");
    windows.Add<WelcomeBackWindowController>("ui/colony/welcome_back");
    windows.Add<GameScreenWindowController>("ui/colony/game_screen");
    windows.Add<RestartWindowController>("ui/colony/restart");
}

void ScreensInstaller::InstallBindings(Container& container, Scene& scene) {
    container.Bind<MainScreenWindowModel>();
    container.Bind<GameScreenWindowModel>();
    container.Bind<VictoryWindowModel>();
    container.Bind<RestartWindowModel>();
    container.Bind<ScreenFlow>();
    // Marked Eager so that it exists without another class having to ask for it first.
    container.Bind<PopUpCallbacks>().Eager();
    // These two are components and get their services through Construct, not a constructor. Both
    // are bound into the same scene, though one watches the Game scene type and the other Battle.
    scene.BindComponent<WelcomeBackController>();
    scene.BindComponent<BattleWelcomeBackController>();
}

}  // namespace colony
