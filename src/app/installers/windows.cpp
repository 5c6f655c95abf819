/*
 * Fills the window catalog it is given, in one call. Windows that belong to a feature are added by
 * that feature's own installer, while the settings, app update and remote load windows are added
 * here directly.
 */
#include "app/installers/installers.h"
#include "app/settings/settings_window_controller.h"
#include "battle/screens/battle_ui_scene.h"
#include "battle/screens/battle_windows_installer.h"
#include "boosters/boosters_installer.h"
#include "boosters/skins/skins_installer.h"
#include "colony/screens/remote_load/remote_load_window_controller.h"
#include "colony/screens/screens_installer.h"
#include "core/windows/window_factories.h"
#include "services/support/app_update.h"
#include "shop/shop_installer.h"

namespace app {

void AddWindows(WindowCatalog& windows) {
    colony::ScreensInstaller::AddWindows(windows);
    boosters::BoostersInstaller::AddWindows(windows);
    shop::ShopInstaller::AddWindows(windows);
    // A direct entry pairs a controller type, the template argument, with the path of its window,
    // so the two must be changed together.
    windows.Add<SettingsWindowController>("ui/settings/settings_window");
    windows.Add<AppUpdateWindowController>("ui/services/app_update_window");
    windows.Add<colony::RemoteLoadWindowController>("ui/colony/remote_load");
    boosters::SkinsInstaller::AddWindows(windows);
    battle::BattleUISceneInstaller::AddWindows(windows);
    battle::BattleWindowsInstaller::AddWindows(windows);
}

}  // namespace app
