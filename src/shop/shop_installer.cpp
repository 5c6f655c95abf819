/*
 * Puts the shop together: it lists the component types and window layouts, and binds the settings,
 * models and services. The bindings are split by the scene that holds them: the remote switches
 * for the project, the gems ladder for the colony and the rest for the interface. InstallBindings
 * first tries to load the saved records, logging one that cannot be parsed, and then makes its
 * bindings. Some models are bound under interfaces of the colony namespace, so that code using
 * those needs no type of the shop.
 */
#include "shop/shop_installer.h"

#include <nlohmann/json.hpp>

#include "colony/resources/game_resource_provider.h"
#include "core/profile/base_user_profile_model.h"
#include "core/saves/data_container.h"
#include "core/windows/window_factories.h"
#include "engine/engine.h"
#include "services/remote_config/game_remote_config.h"
#include "shop/offers/all_offer_controller.h"
#include "shop/offers/offer_button.h"
#include "shop/offers/offer_models.h"
#include "shop/offers/starter_pack_window.h"
#include "shop/popups/instagram_popup.h"
#include "shop/popups/mini_shop.h"
#include "shop/popups/popup_provider.h"
#include "shop/popups/popup_view.h"
#include "shop/popups/sale_popup.h"
#include "shop/popups/sale_views.h"
#include "shop/popups/spawn_animator.h"
#include "shop/products/product.h"
#include "shop/products/skin_shop.h"
#include "shop/purchase/purchase_controller.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/sale_manager.h"
#include "shop/purchase/shopping_service.h"
#include "shop/window/gems_for_ads.h"
#include "shop/window/shop_widgets.h"
#include "shop/window/shop_window_controller.h"

namespace shop {

namespace {

/// Loads a record now, so that a broken one is reported while the shop is put together.
template <class T>
void RegisterSaveable(Container& container) {
    try {
        // The record is not used here: the call is made for the load alone. Only JSON exceptions
        // are caught, so any other failure still leaves InstallBindings.
        container.Resolve<DataContainer>().GetData<T>();
    } catch (const nlohmann::json::exception& error) {
        // The error is logged and not thrown on, so the records after this one and all the
        // bindings are still set up.
        Log& log = container.Resolve<Log>();
        log.Error("ISSUE QRT-491 Problem with saveable! {}", TypeName<T>());
        log.Error("{}", error.what());
    }
}

}  // namespace

void ShopInstaller::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<SpawnAnimator, MiniShopView, SalePopupView, NoAdsWindowView, InstagramPopupView, StarterPackWindowView,
                 OfferButtonController, OfferButtonView>();
    registry.Add<PopupView, RewardButtonIcon, MainScreenSaleView>();
    registry.Add<ShopWindowView, ShopElementView, ShopWindowCategory, ShopWindowCategoryButton, EmptyGroupChecker,
                 TutorialView>();
    // GemsForAdsController is a component on a node, like the views, so it belongs in this list
    // and not among the window controllers of AddWindows.
    registry.Add<TimerWidget, WelcomeBackInAppWidget, BoosterInAppFreeRewardWidget, StarterPackContents, GemsForAdsView,
                 GemsForAdsController>();
}

void ShopInstaller::AddWindows(WindowCatalog& windows) {
    windows.Add<MiniShopController>("ui/shop/mini_shop");
    windows.Add<SalePopupController>("ui/shop/sale_popup");
    windows.Add<NoAdsWindowController>("ui/shop/no_ads_window");
    windows.Add<InstagramPopupController>("ui/shop/instagram_popup");
    windows.Add<StarterPackWindowController>("ui/shop/starter_pack_window");
    windows.Add<ShopWindowController>("ui/shop/shop_window");
}

void ShopInstaller::InstallRemoteConfig(Scene& scene) {
    scene.BindSettings<ShopRemoteConfig>("settings/shop/remote").Eager();
}

void ShopInstaller::InstallColonyBindings(Scene& scene) {
    // The colony's side needs only the interface, while GemsForAdsController takes the model by
    // its concrete type, to reach its events and its timer.
    scene.BindSettings<GemsForAdsModel>("settings/shop/gems_for_ads").As<colony::IGemsForAdsModel>();
}

void ShopInstaller::InstallBindings(Container& container, Scene& scene, std::function<std::string()> socialUrl) {
    RegisterSaveable<UserInventory>(container);
    RegisterSaveable<UserData>(container);
    RegisterSaveable<RewardedData>(container);
    scene.BindSettings<ProductCatalogue>("settings/shop/catalogue");
    container.Bind<ShoppingService>().Eager();
    container.Bind<PurchaseController>().Eager();
    container.Bind<RewardedStageManager>();
    container.Bind<MiniShopModel>();
    container.Bind<SaleModel>();
    // The lambda holds the container by reference, so the container has to outlive this binding.
    // It holds its own copy of `socialUrl` and calls it when a model is made, not during
    // installation, so the link may still be unknown at this point.
    container
        .BindFactory<InstagramPopupModel>([&container, socialUrl] {
            return std::make_unique<InstagramPopupModel>(
                container.Resolve<BaseUserProfileModel>(), container.Resolve<GameResourceProvider>(),
                container.Resolve<GameRemoteConfig>(), container.Resolve<DataContainer>(), socialUrl());
        })
        .As<colony::ISocialReward>();
    container.Bind<SkinShop>().As<ISkinShop>();
    scene.BindSettings<StarterPackModel>("settings/shop/starter_pack");
    scene.BindSettings<SaleOfferModel>("settings/shop/sale_offer");
    container.Bind<AllOfferController>();
    container.Bind<SaleManager>();
    container.Bind<ShopWindowModel>().Eager();
}

void ShopInstaller::InstallPopups(Container& container) {
    container.Bind<PopupProvider>().As<colony::IPopupProvider>();
}

}  // namespace shop
