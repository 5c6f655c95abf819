/*
 * Wires the boosters and the wheel of fortune into the game in three separate static steps that
 * keep no state of their own. Component types go to the registry, window controllers to the
 * catalogue with their UI paths, and models to the scene and its container with their settings
 * paths. A new booster with a window therefore usually touches all three.
 */
#include "boosters/boosters_installer.h"

#include "boosters/boosters/all_booster_controller.h"
#include "boosters/boosters/banner_progress.h"
#include "boosters/boosters/booster_button.h"
#include "boosters/boosters/booster_model_container.h"
#include "boosters/boosters/booster_slot_container.h"
#include "boosters/boosters/booster_windows.h"
#include "boosters/boosters/free_upgrade_button.h"
#include "boosters/wheel/wheel_button.h"
#include "boosters/wheel/wheel_prize_activator.h"
#include "boosters/wheel/wheel_spinner.h"
#include "boosters/wheel/wheel_window.h"
#include "boosters/wheel/wheel_window_model.h"
#include "core/windows/window_factories.h"
#include "engine/engine.h"

namespace boosters {

void BoostersInstaller::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<BoosterSlotContainer, BoosterButtonController, BoosterButtonView, FreeUpgradeButtonController,
                 FreeUpgradeButtonView>();
    // These seven views pair with the seven booster window controllers in AddWindows, so a view
    // and its controller are added or removed together.
    registry.Add<AutoClickWindowView, BonusFoodWindowView, BonusGemsWindowView, FullRefillWindowView,
                 FreeGrowWindowView, AntSpeedWindowView, AntPowerBoosterWindowView>();
    registry
        .Add<WheelOfFortuneWindowView, WheelResultWindowView, WheelSectorView, WheelSpinner, WheelButtonController>();
}

// The free upgrade has no entry here, since it is offered by its badge on the main screen instead
// of a window.
void BoostersInstaller::AddWindows(WindowCatalog& windows) {
    windows.Add<AutoClickWindowController>("ui/boosters/auto_click_window");
    windows.Add<BonusFoodWindowController>("ui/boosters/bonus_food_window");
    windows.Add<BonusGemsWindowController>("ui/boosters/bonus_gems_window");
    windows.Add<FullRefillWindowController>("ui/boosters/full_refill_window");
    windows.Add<FreeGrowWindowController>("ui/boosters/free_grow_window");
    windows.Add<AntSpeedWindowController>("ui/boosters/ant_speed_window");
    windows.Add<AntPowerBoosterWindowController>("ui/boosters/ant_power_window");
    windows.Add<WheelOfFortuneWindowController>("ui/boosters/wheel_window");
}

// Each model bound with BindSettings has a settings path of its own, while the classes bound
// straight to the container take none.
void BoostersInstaller::InstallBindings(Container& container, Scene& scene) {
    scene.BindSettings<AutoClickBoosterModel>("settings/boosters/auto_click");
    scene.BindSettings<BonusFoodBoosterModel>("settings/boosters/bonus_food");
    scene.BindSettings<BonusGemsBoosterModel>("settings/boosters/bonus_gems");
    scene.BindSettings<FullRefillBoosterModel>("settings/boosters/full_refill");
    scene.BindSettings<FreeGrowBoosterModel>("settings/boosters/free_grow");
    scene.BindSettings<AntSpeedBoosterModel>("settings/boosters/ant_speed");
    scene.BindSettings<FreeUpgradeBoosterModel>("settings/boosters/free_upgrade");
    scene.BindSettings<AntPowerBoosterModel>("settings/boosters/ant_power");
    scene.BindSettings<BoosterModelContainer>("settings/boosters/container");
    container.Bind<AllBoosterController>();
    // Bound under its interface, so users can depend on IBannerProgress without knowing the class.
    container.Bind<BannerProgress>().As<IBannerProgress>();

    scene.BindSettings<WheelPrizeDatabase>("settings/wheel/prizes");
    // The interface belongs to the colony namespace, which lets colony code reach the wheel
    // without including anything from the boosters.
    scene.BindSettings<WheelWindowModel>("settings/wheel/wheel").As<colony::IWheelModel>();
    container.Bind<WheelPrizeActivator>();
}

}  // namespace boosters
