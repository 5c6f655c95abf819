/*
 * Runs the shop screen while it is open: it fills the view from the product list, keeps counters,
 * discounts and the income label current through events, and carries a tap on a buy button through
 * to its result. ShowWindow fills the view and then subscribes; HideWindow drops those
 * subscriptions. A purchase goes from OnBuyPressed through Request to the shopping service and, on
 * success, on to AnimateBuy, the model and Refresh. One busy flag covers that whole path, so
 * purchases do not overlap.
 */
#include "shop/window/shop_window_controller.h"

#include "boosters/skins/skins_data.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "core/saves/data_container.h"
#include "engine/async/cancellation.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "services/analytics/game_analytics.h"
#include "shop/offers/offer_models.h"
#include "shop/products/product.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/shopping_service.h"

namespace shop {

namespace {

/// How many gems or pieces of food fly for a purchase of this size.
constexpr int GemsPerIcon = 20;

}  // namespace

ShopWindowController::ShopWindowController(colony::ScreenFlow& flow, ShoppingService& shoppingService,
                                           ProductCatalogue& products, ShopWindowModel& shopWindowModel,
                                           GameResourceProvider& resourceProvider,
                                           RewardedStageManager& rewardedStageManager, GameAnalytics& gameAnalytics,
                                           EconomyModelContainer& economyModelContainer, DataContainer& dataContainer,
                                           ShopRemoteConfig& shopRemoteConfig, SaleOfferModel& saleOffer,
                                           StarterPackModel& starterPack, Log& log, Localization& localization)
    : flow(&flow),
      shoppingService(&shoppingService),
      products(&products),
      shopWindowModel(&shopWindowModel),
      resourceProvider(&resourceProvider),
      rewardedStageManager(&rewardedStageManager),
      gameAnalytics(&gameAnalytics),
      economyModelContainer(&economyModelContainer),
      dataContainer(&dataContainer),
      shopRemoteConfig(&shopRemoteConfig),
      saleOffer(&saleOffer),
      starterPack(&starterPack),
      log(&log),
      localization(&localization) {
    // Here log is the constructor's reference, which hides the pointer member of the same name;
    // the popup model keeps that reference.
    rewardedPopup = std::make_unique<AnalyticsPopupModel>(log);
}

bool ShopWindowController::IsBattleModUnlocked() const {
    return flow->IsBattleModUnlocked();
}

Task<> ShopWindowController::ShowWindow() {
    gameAnalytics->ShopOpen();
    shopWindowModel->UpdateProducts();
    Refresh(false);
    OnDataUpdated();
    View().UpdateGems(resourceProvider->GetResourceValue(ResourceType::gem));
    View().UpdateFood(resourceProvider->GetResourceValue(ResourceType::food));
    View().SetBattleLock(IsBattleModUnlocked());

    // The old set is emptied first, so showing the window twice cannot leave two handlers on one
    // event, where a single tap would start OnBuyPressed twice.
    shownSubscriptions = {};
    shownSubscriptions += View().BuyPressed.Subscribe([this](const std::string& id) { tasks.Run(OnBuyPressed(id)); });
    shownSubscriptions +=
        View().BottomBar().OnTabClick.Subscribe([this](colony::Tab tab) { tasks.Run(OnTabPressed(tab)); });
    shownSubscriptions +=
        resourceProvider->ResourceUpdated.Subscribe([this](const GameResource& resource) { UpdateButtons(resource); });
    shownSubscriptions += saleOffer->OnDurationUpdate.Subscribe([this](const std::string&) { SetDiscount(); });
    shownSubscriptions += economyModelContainer->AntPowerModel().OnDataChange.Subscribe([this] { OnDataUpdated(); });
    co_await BaseWindowController::ShowWindow();
}

Task<> ShopWindowController::HideWindow() {
    rewardedPopup->Close();
    shownSubscriptions = {};
    co_await BaseWindowController::HideWindow();
}

// With false the view also subscribes to its entries' buy buttons; with true it only redraws.
// SetDiscount comes second because it ends with the check for empty groups, which has to see the
// entries as Init left them.
void ShopWindowController::Refresh(bool update) {
    View().Init(shopWindowModel->GetData(), *rewardedPopup, dataContainer->GetData<SkinsData>(), update);
    SetDiscount();
}

void ShopWindowController::SetDiscount() {
    const auto& starter = dataContainer->GetData<StarterPackData>();
    View().SetDiscount(saleOffer->IsSale(), shopWindowModel->GetData().HasBoughtPack(), saleOffer->Duration(),
                       shopRemoteConfig->NoAds_FreeReward, starter.IsSale, starter.IsPurchased);
    View().ShowDiscountTimers(saleOffer->IsActive());
}

void ShopWindowController::OnDataUpdated() {
    const float multiplier = economyModelContainer->AntPowerModel().InAppMultiplier();
    // Rounded, not cut off: a float multiplier of 1.15 gives about 14.999998 here, which a plain
    // cast would turn into 14. A multiplier of 1 or less shows +0%.
    const auto percent = multiplier > 1 ? static_cast<long>(std::nearbyint((multiplier - 1) * 100)) : 0L;
    View().SetIncome(fmt::format("+{}%", percent));
}

void ShopWindowController::UpdateButtons(const GameResource& resource) {
    if (resource.Type == ResourceType::food) View().UpdateFood(resource.Value);
    if (resource.Type == ResourceType::gem) View().UpdateGems(resource.Value);
}

Task<PurchaseResult> ShopWindowController::Request(const BaseProduct* product) {
    try {
        co_return co_await shoppingService->RequestPurchaseAsync(product);
    } catch (const Cancelled&) {
        // Cancellation goes on to the caller instead of becoming a failed result, so a cancelled
        // purchase brings up no popup and no scrolling.
        throw;
    } catch (const std::exception& error) {
        log->Error("Purchase of {} failed: {}", product->Id(), error.what());
    }
    co_return PurchaseResult::FromException();
}

// The id is taken by value because the coroutine still needs it after its first wait, when the
// event's string may be gone.
Task<> ShopWindowController::OnBuyPressed(std::string id) {
    const auto claim = buying.TryEnter();  // A second tap must not pay twice.
    if (!claim) co_return;
    View().EnableButtons(false);
    // However the purchase ends, the buttons answer again.
    const ScopeExit release([this] { View().EnableButtons(true); });

    const BaseProduct* product = products->Find(id);
    if (!product) {
        log->Error("can not find product for purchase by id {}", id);
        co_return;
    }
    // A rewarded product whose stage timer gives false keeps this result: no purchase is
    // requested, and the flow takes the failure path below.
    PurchaseResult result = PurchaseResult::FromKnownError(FailureReason::Unknown, false);
    if (product->IsRewarded()) {
        if (rewardedStageManager->GetStageTimer().first) {
            rewardedPopup->Accept();
            result = co_await Request(product);
        }
    } else {
        result = co_await Request(product);
    }

    if (result.IsSuccess()) {
        int count = 0;
        if (product->Kind() == ProductKind::GemsRewarded) {
            // Read before NextStage, since the count belongs to the stage just claimed and not to
            // the one that follows.
            count = static_cast<int>(rewardedStageManager->GetGemsCount());
            rewardedStageManager->NextStage();
            View().CheckTimer();
        } else if (product->IsLocal()) {
            // Whole icons only: an amount of 100 gives 5, and one of 19 gives 0. A product that
            // fits none of these branches keeps a count of 0.
            count = static_cast<int>(product->Amount()) / GemsPerIcon;
        } else if (product->Type() == ProductType::Consumable) {
            count = static_cast<int>(product->Count()) / GemsPerIcon;
        }
        // The animation is awaited before the refresh, because Init hides an entry that is now
        // owned and would take it off the screen in mid-flight.
        co_await View().AnimateBuy(id, count);
        shopWindowModel->ForceUpdate();
        Refresh(true);
        co_return;
    }
    if (result.ShowErrorToUser()) co_await View().ShowPopup(localization->Translate(result.Error()));
    if (product->IsLocal()) co_await View().ScrollUp();
}

Task<> ShopWindowController::OnTabPressed(colony::Tab tab) {
    // A tab that leads nowhere, such as the battle below its level, does nothing at all.
    if (!flow->CanNavigate(tab)) co_return;
    gameAnalytics->ShopClose();
    co_await flow->Navigate(tab);
}

}  // namespace shop
