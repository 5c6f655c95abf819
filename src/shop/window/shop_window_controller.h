#pragma once

#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/choices.h"
#include "core/windows/base_window_controller.h"
#include "engine/base/guards.h"
#include "shop/purchase/shopping_service.h"
#include "shop/window/shop_window_model.h"
#include "shop/window/shop_window_view.h"

namespace colony {
class ScreenFlow;
}

namespace shop {

/// The shop screen of the bottom bar. It lists the catalogue, sells what is tapped (for gems, for a video, or on
/// request) and flies what was bought to its counter; a purchase holds every buy button until it has ended, however
/// it ends.
class ShopWindowController : public BaseWindowController<ShopWindowView> {
public:
    ShopWindowController(colony::ScreenFlow& flow, ShoppingService& shoppingService, ProductCatalogue& products,
                         ShopWindowModel& shopWindowModel, GameResourceProvider& resourceProvider,
                         RewardedStageManager& rewardedStageManager, GameAnalytics& gameAnalytics,
                         EconomyModelContainer& economyModelContainer, DataContainer& dataContainer,
                         ShopRemoteConfig& shopRemoteConfig, SaleOfferModel& saleOffer, StarterPackModel& starterPack,
                         Log& log, Localization& localization);

    Task<> ShowWindow() override;
    Task<> HideWindow() override;

    bool IsBattleModUnlocked() const;

private:
    Task<> OnBuyPressed(std::string id);
    /// The purchase itself; an exception counts as a failure that is not shown.
    Task<PurchaseResult> Request(const BaseProduct* product);
    Task<> OnTabPressed(colony::Tab tab);
    void UpdateButtons(const GameResource& resource);
    void Refresh(bool update);
    void SetDiscount();
    void OnDataUpdated();

    colony::ScreenFlow* flow = nullptr;
    ShoppingService* shoppingService = nullptr;
    ProductCatalogue* products = nullptr;
    ShopWindowModel* shopWindowModel = nullptr;
    GameResourceProvider* resourceProvider = nullptr;
    RewardedStageManager* rewardedStageManager = nullptr;
    GameAnalytics* gameAnalytics = nullptr;
    EconomyModelContainer* economyModelContainer = nullptr;
    DataContainer* dataContainer = nullptr;
    ShopRemoteConfig* shopRemoteConfig = nullptr;
    SaleOfferModel* saleOffer = nullptr;
    StarterPackModel* starterPack = nullptr;
    Log* log = nullptr;
    Localization* localization = nullptr;
    std::unique_ptr<AnalyticsPopupModel> rewardedPopup;
    BusyFlag buying;
    Subscriptions shownSubscriptions;
};

}  // namespace shop
