/*
 * Shows the starter pack in its regular or discounted variant and runs the purchase or the refusal
 * that follows. The view turns taps into events carrying a product id, and the controller answers
 * them with tasks. A shared busy flag keeps a second purchase or a refusal from starting while a
 * purchase is pending. Both outcomes end in ClosePack, which releases whoever waits on the model.
 */
#include "shop/offers/starter_pack_window.h"

#include "colony/economy/economy_model_container.h"
#include "core/flow/pop_up_callbacks.h"
#include "engine/engine.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"
#include "services/remote_config/game_remote_config.h"
#include "shop/offers/offer_models.h"
#include "shop/popups/popup_provider.h"
#include "shop/products/product.h"
#include "shop/purchase/shopping_service.h"

namespace shop {

void StarterPackWindowView::Describe(Archive& archive) {
    archive.Field("duration", duration);
    archive.Field("startScale", startScale);
}

void StarterPackWindowView::OnLoad() {
    BaseAnimatedWindowView::OnLoad();
    content = Find("frame");
    discountGroup = Find("discountGroup");
    buyButton = Find("buyButton");
    discountBuyButton = Find("discountBuyButton");
    gemText = Find<Text>("contents/gems/amount");
    foodText = Find<Text>("contents/food/amount");
    boosterText = Find<Text>("contents/booster/amount");
    costText = Find<Text>("buyButton/label");
    discountCostText = Find<Text>("discountBuyButton/label");
    // The product is read at the tap, not here, so the buttons can be wired before SetProducts is
    // called. Without a product the tap does nothing.
    subscriptions += buyButton->Get<Button>().OnClick.Subscribe([this] {
        if (product) OnBuyButtonClick(product->Id());
    });
    subscriptions += discountBuyButton->Get<Button>().OnClick.Subscribe([this] {
        if (discountProduct) OnBuyButtonClick(discountProduct->Id());
    });
    subscriptions += Find<Button>("closeButton")->OnClick.Subscribe([this] { OnCloseButtonClick(); });
}

// The food scales with the player's progress: a highest upgrade price of 200 and a multiplier of 3
// show 600. If the variant's product is missing, the amounts keep their former text, but the
// buttons still switch, so one buy button is active at a time.
void StarterPackWindowView::SetParameters(SuperNumber highestPrice, bool isSale) {
    const BaseProduct* shown = isSale ? discountProduct : product;
    if (shown) {
        gemText->SetText(fmt::format("{}", shown->Gems()));
        foodText->SetText((highestPrice * SuperNumber(shown->FoodMultiplier())).ToLine("0.#"));
        // Seconds, in the shortest form that reads back as the same number: 1800, or 0.5.
        boosterText->SetText(fmt::format("{}", shown->BoosterTime()));
    }
    buyButton->SetActive(!isSale);
    discountBuyButton->SetActive(isSale);
    discountGroup->SetActive(isSale);
}

void StarterPackWindowView::SetPrices(const std::string& priceTerm, const std::string& discountPriceTerm) {
    costText->SetTerm(priceTerm);
    discountCostText->SetTerm(discountPriceTerm);
}

void StarterPackWindowView::EnableButtons(bool isEnabled) {
    buyButton->Get<Button>().interactable = isEnabled;
    discountBuyButton->Get<Button>().interactable = isEnabled;
}

// Sets the start scale anew at each opening, so a window shown again grows from there and not from
// its full size.
void StarterPackWindowView::AnimateOpening() {
    content->SetLocalScale(startScale);
    tween::Scale(*content, 1, duration).SetEase(Ease::InOutBack).SetUnscaled();
}

StarterPackWindowController::StarterPackWindowController(EconomyModelContainer& economy, StarterPackModel& model,
                                                         GameAnalytics& gameAnalytics, ProductCatalogue& products,
                                                         ShoppingService& shoppingService,
                                                         PopUpCallbacks& popUpCallbacks, GameRemoteConfig& remoteConfig,
                                                         CustomAdsService& adsService, PopupProvider& popupProvider,
                                                         Log& log)
    : economy(economy),
      model(model),
      gameAnalytics(gameAnalytics),
      products(products),
      shoppingService(shoppingService),
      popUpCallbacks(popUpCallbacks),
      remoteConfig(remoteConfig),
      adsService(adsService),
      popupProvider(popupProvider),
      log(log) {
    // The first product with a matching id wins. Either pointer stays null if the catalogue has no
    // such product, which ShowWindow and the view's tap handlers allow for.
    for (const BaseProduct* each : products.AllOf(ProductKind::StarterPack)) {
        if (!product && each->Id() == PRODUCT_ID) product = each;
        if (!discountProduct && each->Id() == PRODUCT_DISCOUNT_ID) discountProduct = each;
    }
}

void StarterPackWindowController::DoInitialize() {
    View().SetProducts(product, discountProduct);
    subscriptions += View().OnBuyButtonClick.Subscribe([this](const std::string& id) { tasks.Run(OnBuyPressed(id)); });
    subscriptions += View().OnCloseButtonClick.Subscribe([this] { tasks.Run(Reject()); });
}

Task<> StarterPackWindowController::ShowWindow() {
    // Prices are set as a pair: if one product or price is missing, neither label is touched, the
    // error is logged and the window still opens.
    if (product && discountProduct && !product->PriceTerm().empty() && !discountProduct->PriceTerm().empty()) {
        View().SetPrices(product->PriceTerm(), discountProduct->PriceTerm());
    } else {
        log.Error("Failed to load prices! {} / {}", PRODUCT_ID, PRODUCT_DISCOUNT_ID);
    }
    View().SetParameters(economy.GetHighestUpgradePrice(), model.IsSale());
    // The window can be shown again while a purchase is pending; the buttons then stay off until
    // that purchase ends.
    View().EnableButtons(!busy.IsBusy());
    View().AnimateOpening();
    co_await BaseWindowController::ShowWindow();
    gameAnalytics.PopUp(PopUpStates::show, popupName);
}

// The task owns its copy of `id`, so it does not depend on the event's argument staying alive.
Task<> StarterPackWindowController::OnBuyPressed(std::string id) {
    const auto claim = busy.TryEnter();
    if (!claim) co_return;
    View().EnableButtons(false);
    // Turns the buttons back on however the task ends: unknown id, failed purchase, exception or
    // success. Being declared after `claim`, it is destroyed first, so the busy flag is still held
    // at that moment.
    struct Enable {
        StarterPackWindowView& view;
        ~Enable() { view.EnableButtons(true); }
    } enable{View()};
    const BaseProduct* chosen = products.Find(id);
    if (!chosen) {
        log.Error("can not find product for purchase by id {}", id);
        co_return;
    }
    const PurchaseResult result = co_await shoppingService.RequestPurchaseAsync(chosen);
    // A failed purchase leaves the window open, so the player can try again or close it.
    if (!result.IsSuccess()) co_return;
    // The grant has ended the offer already, as it does wherever the pack is bought.
    if (!model.IsPurchased()) model.ActivateOffer();
    gameAnalytics.PopUp(PopUpStates::accept, popupName, PopUpAcceptTypes::inapp);
    co_await ClosePack();
}

Task<> StarterPackWindowController::Reject() {
    // A close tap is ignored while a purchase is pending, so the window stays until the result is
    // known.
    if (busy.IsBusy()) co_return;
    gameAnalytics.PopUp(PopUpStates::skip, popupName);
    co_await ClosePack();
    if (!remoteConfig.isNoThanksInterEnabled) co_return;
    // The pack is already closed and its waiter released before the advert starts. The no-ads
    // popup follows only if the interstitial call returns true and the service allows the popup.
    if (co_await adsService.ShowInterstitialAsync(services::Placements::NoThanks) && adsService.CanShowNoAdsPopup()) {
        adsService.ResetInterstitialCounter();
        co_await popupProvider.ShowNoAdsPopup(nullptr);
    }
}

// The signal comes last, so a task waiting on the model resumes after the window has closed.
Task<> StarterPackWindowController::ClosePack() {
    popUpCallbacks.StarterClose();
    co_await Close();
    model.Close();
}

}  // namespace shop
