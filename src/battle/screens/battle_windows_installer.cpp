/*
 * Registers the components of the arena's result, revive, welcome-back and booster windows and of
 * the power-up widget, and gives each window's controller its layout path. The battle and fight
 * screens are added by BattleUISceneInstaller instead.
 */
#include "battle/screens/battle_windows_installer.h"

#include "battle/screens/boosters/battle_booster_windows.h"
#include "battle/screens/results/battle_result_windows.h"
#include "battle/screens/results/battle_revive_window.h"
#include "battle/screens/welcome_back/battle_welcome_back_window.h"
#include "battle/widgets/power_up_widget.h"
#include "core/windows/window_factories.h"
#include "engine/engine.h"

namespace battle {

void BattleWindowsInstaller::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<BattleVictoryNormalWindowView, BattleVictoryBossWindowView, BattleLoseWindowView>();
    registry.Add<BattleReviveWindowView, BattleWelcomeBackWindowView>();
    registry.Add<BattleAntCountBoosterView, BattleStrengthBoosterView, BattleSugarBoosterView>();
    // The widget has no entry in AddWindows, since BattleGameWindowController shows it by a widget
    // command.
    registry.Add<BattlePowerUpWidgetView, BattlePowerUpDamageButtonView>();
}

void BattleWindowsInstaller::AddWindows(WindowCatalog& windows) {
    // A window is entered under its controller, the type that a show command names to open it.
    // BattleGameWindowController opens the first four this way.
    windows.Add<BattleVictoryNormalWindowController>("ui/battle/victory");
    windows.Add<BattleVictoryBossWindowController>("ui/battle/boss_victory");
    windows.Add<BattleLoseWindowController>("ui/battle/lose");
    windows.Add<BattleReviveWindowController>("ui/battle/revive");
    windows.Add<BattleWelcomeBackWindowController>("ui/battle/welcome_back");
    windows.Add<BattleAntCountBoosterController>("ui/battle/extra_ants");
    windows.Add<BattleStrengthBoosterController>("ui/battle/strength");
    windows.Add<BattleSugarBoosterController>("ui/battle/sugar");
}

}  // namespace battle
