/*
 * Registers the components of the skins' windows and of the ant with the chest, adds the window
 * controllers under their paths, and binds the chest's controller in a scene. The three functions
 * are static and share no state.
 */
#include "boosters/skins/skins_installer.h"

#include "boosters/skins/cards/buy_cards_window.h"
#include "boosters/skins/cards/get_cards_window.h"
#include "boosters/skins/chest/ant_with_chest_bonus_controller.h"
#include "boosters/skins/window/skins_window_controller.h"
#include "core/windows/window_factories.h"
#include "engine/engine.h"

namespace boosters {

void SkinsInstaller::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<SkinCardView, SkinsWindowFreeTab, SkinsWindowVIPTab, SkinsWindowTabToggle>();
    registry.Add<BuyButtonView, BuyForAdsButtonView, BuyForGemsButtonView, SkinsWindowModelRotateController>();
    // These are the windows' views; their controllers are added in AddWindows, so a new window of
    // this kind needs an entry in both.
    registry.Add<SkinsWindowView, BuyCardsWindowView, GetCardsWindowView>();
    registry.Add<AntWithChestController, AntWithChestBonusController>();
}

void SkinsInstaller::AddWindows(WindowCatalog& windows) {
    windows.Add<SkinsWindowController>("ui/skins/skins_window");
    windows.Add<BuyCardsWindowController>("ui/skins/buy_cards");
    windows.Add<GetCardsWindowController>("ui/skins/get_cards");
}

void SkinsInstaller::InstallBindings(Scene& scene) {
    scene.BindComponent<AntWithChestBonusController>();
}

}  // namespace boosters
