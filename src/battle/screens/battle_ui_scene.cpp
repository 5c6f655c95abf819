/*
 * Joins the battle's interface to its scene: components for the registry, two windows with their
 * layout paths, and models for the container. The loader opens the battle screen through the show
 * command, and the tutorial group hands out a table with a single step.
 */
#include "battle/screens/battle_ui_scene.h"

#include "battle/screens/results/battle_result_windows.h"
#include "battle/widgets/battle_hud_widgets.h"
#include "battle/widgets/upgrade_widget.h"
#include "core/windows/window_commands.h"
#include "core/windows/window_factories.h"
#include "engine/engine.h"

namespace battle {

namespace {

using Screen = BattleGameWindowView;

// The step listens to the view's event and not to the button, the same event that the window's
// controller answers by starting the fight.
const std::array<colony::ScreenTutorialStep<Screen>, 1> BattleSteps = {{
    colony::RowOf<BattleModeStartTutorialController, Screen>(colony::TapOn<&Screen::OnFightButtonClick>),
}};

}  // namespace

std::span<const colony::ScreenTutorialStep<Screen>> BattleModeTutorialGroupController::Steps() const {
    return BattleSteps;
}

void BattleUISceneLoader::OnEnable() {
    // The exchange returns the old value: false on the first enable, which goes on, and true on
    // later ones, which stop here.
    if (std::exchange(isShown, true)) return;
    tasks.Run(showWindowCommandProvider->Create().Execute<BattleGameWindowController>());
}

void BattleUISceneInstaller::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<BattleGameWindowView, BattleTempWindowView, BattleUISceneLoader>();
    registry.Add<BattleModeTutorialGroupController, BattleModeStartTutorialView>();
    registry.Add<AdsButton, DelayedButton, HealthBar, ProgressStep, ProgressBar, TimerBar>();
    registry.Add<BattleProgressWidgetView, BattleCurrencyWidgetView, BattleHealthWidgetView, BattleSkipWidgetView>();
    registry.Add<FreeUpgradeOfferButton, UpgradeButton, BattleUpgradeWidgetView>();
}

void BattleUISceneInstaller::AddWindows(WindowCatalog& windows) {
    windows.Add<BattleGameWindowController>("ui/battle/battle_screen");
    windows.Add<BattleTempWindowController>("ui/battle/fight_screen");
}

void BattleUISceneInstaller::InstallBindings(Container& container) {
    container.Bind<BattleUpgradeWidgetModel>();
    container.Bind<BattleProgressWidgetModel>();
    // The lose and victory windows themselves are added by BattleWindowsInstaller.
    container.Bind<BattleLoseWindowModel>();
    container.Bind<BattleVictoryNormalWindowModel>();
    container.Bind<BattleVictoryBossWindowModel>();
}

}  // namespace battle
