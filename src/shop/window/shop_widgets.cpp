/*
 * Widgets of the shop window that show offers and keep them in step with what is ready, owned or
 * discounted. The offers read their product ids in Describe and look the products up in Construct,
 * so Describe has to come first; texts and visibility are then set when the widget is enabled. The
 * two that sell go through ShoppingService, keep their buttons off while a request runs, and
 * afterwards check again what to show. TimerWidget sells nothing itself: it polls the rewarded
 * stage and switches its button and pointer.
 */
#include "shop/window/shop_widgets.h"

#include "colony/economy/economy_model_container.h"
#include "core/numbers/number_format.h"
#include "engine/assets/archive.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"
#include "shop/products/product.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/sale_manager.h"
#include "shop/purchase/shopping_service.h"
#include "shop/window/shop_window_model.h"

namespace shop {

void TimerWidget::Describe(Archive& archive) {
    archive.Field("tutorial", tutorialName);
    archive.Field("checkFrameSkip", checkFrameSkip);
}

void TimerWidget::Construct(RewardedStageManager& stages, CustomAdsService& ads) {
    stageManager = &stages;
    adsService = &ads;
}

void TimerWidget::OnLoad() {
    timerText = Find<Text>("timer");
    buyButton = Find<Button>("buyButton");
    // The tap is only noted here and takes no reward. The note is never cleared, so later rounds
    // of the same widget do not bring the pointer up again.
    subscriptions += buyButton->OnClick.Subscribe([this] {
        isClicked = true;
        CheckStage();
    });
}

void TimerWidget::Start() {
    tutorial = GetNode().Topmost().TryFind(tutorialName);
}

void TimerWidget::OnEnable() {
    // CheckStage acts on the change from off to on, so starting from off lets a ready stage open
    // the popup model again on each show.
    buyButton->interactable = false;
}

void TimerWidget::OnDisable() {
    // Stops the polling in Update until Init is called again for the next show.
    isInited = false;
}

void TimerWidget::Init(AnalyticsPopupModel& popup) {
    popupModel = &popup;
    // Tried again here because Init can run before Start, or the pointer may not have been in the
    // tree then. Without a pointer the widget still works.
    if (!tutorial.Get()) tutorial = GetNode().Topmost().TryFind(tutorialName);
    CheckStage();
    isInited = true;
}

void TimerWidget::Update() {
    // Frames count only after Init. With a skip of 30, 29 frames pass and the 30th checks; 1
    // checks on every frame.
    if (!isInited || ++framesSkipped < checkFrameSkip) return;
    framesSkipped = 0;
    CheckStage();
}

bool TimerWidget::CheckStage() {
    const auto [ready, time] = stageManager->GetStageTimer();
    Node* pointer = tutorial.Get();
    if (!ready) {
        buyButton->interactable = false;
        timerText->SetText(time);
        if (pointer) pointer->SetActive(false);
        return false;
    }
    // Runs once for each time the stage becomes ready, not on every check. `held` only keeps an
    // off button from coming on: it does not turn off one that is on, and the text still says free
    // and the result is still true.
    if (!buyButton->interactable && !held) {
        if (popupModel) popupModel->Open();
        buyButton->interactable = true;
        // The pointer shows only before the first tap, and not when rewards come without a video.
        if (pointer) pointer->SetActive(!isClicked && !adsService->IsRewardFree());
    }
    timerText->SetTerm("FREE_3");
    return true;
}

void WelcomeBackInAppWidget::Describe(Archive& archive) {
    archive.Field("product", productId);
}

void WelcomeBackInAppWidget::Construct(ShoppingService& shop, ShopWindowModel& shopWindow,
                                       ProductCatalogue& catalogue) {
    shoppingService = &shop;
    shopWindowModel = &shopWindow;
    product = catalogue.Find(productId);
}

void WelcomeBackInAppWidget::OnLoad() {
    buyButton = Find<Button>("buyButton");
    price = Find<Text>("buyButton/label");
    timeText = Find<Text>("hours");
    subscriptions += buyButton->OnClick.Subscribe([this] { tasks.Run(Buy()); });
}

void WelcomeBackInAppWidget::OnEnable() {
    // An id that the catalogue does not hold hides the offer, so the code below and OnUpdated may
    // rely on a product.
    if (!product) {
        SetActive(false);
        return;
    }
    // 10800 extra seconds read "+3h".
    timeText->SetText(fmt::format("+{}h", FormatNumber(product->ExtraSeconds() / 3600, "0.##")));
    if (!product->PriceTerm().empty()) price->SetTerm(product->PriceTerm());
    // An owned pack is not offered again, whenever the offer comes into view.
    OnUpdated();
}

Task<> WelcomeBackInAppWidget::Buy() {
    const auto claim = busy.TryEnter();  // A second tap must not ask twice.
    if (!claim) co_return;
    buyButton->interactable = false;
    // Runs however the request ends, with an exception too, so the button cannot stay off. The
    // answer itself is not read: OnUpdated asks about ownership instead, and a failed purchase
    // leaves the offer up unless the pack is owned.
    const ScopeExit release([this] {
        buyButton->interactable = true;
        OnUpdated();
    });
    co_await shoppingService->RequestPurchaseAsync(product);
}

void WelcomeBackInAppWidget::OnUpdated() {
    if (shoppingService->IsProductPurchased(*product) || shopWindowModel->GetData().HasBoughtOfflinePack()) {
        SetActive(false);
    }
}

void StarterPackContents::Describe(Archive& archive) {
    archive.Field("productId", productId);
}

void StarterPackContents::Construct(ProductCatalogue& catalogue, EconomyModelContainer& economy) {
    product = catalogue.Find(productId);
    economyModels = &economy;
}

void StarterPackContents::OnEnable() {
    // Without a product the texts stay as the layout has them, and the contents stay visible.
    if (!product) return;
    Find<Text>("gems/amount")->SetText(fmt::format("{}", product->Gems()));
    // Worked out on each show, because the highest upgrade price can change between two shows.
    Find<Text>("food/amount")
        ->SetText((economyModels->GetHighestUpgradePrice() * SuperNumber(product->FoodMultiplier())).ToLine("0.#"));
    // Whole minutes only: 150 s read "2m".
    Find<Text>("booster/amount")->SetText(fmt::format("{}m", static_cast<int>(product->BoosterTime() / 60)));
}

void BoosterInAppFreeRewardWidget::Describe(Archive& archive) {
    // The position is the meaning: 0 and 1 are regular, 2 and 3 discounted, with the second
    // variant at the odd ones. The names in OnLoad and the index in OnUpdated follow the same
    // order and have to change with it.
    archive.Field("product", productIds[0]);
    archive.Field("product2", productIds[1]);
    archive.Field("discountProduct", productIds[2]);
    archive.Field("discountProduct2", productIds[3]);
}

void BoosterInAppFreeRewardWidget::Construct(SaleManager& sales, ShoppingService& shop, CustomAdsService& ads,
                                             ShopRemoteConfig& remote, ProductCatalogue& catalogue) {
    saleManager = &sales;
    shoppingService = &shop;
    adsService = &ads;
    shopRemoteConfig = &remote;
    for (std::size_t i = 0; i < presentations.size(); ++i) presentations[i].product = catalogue.Find(productIds[i]);
}

void BoosterInAppFreeRewardWidget::OnLoad() {
    constexpr std::array<const char*, 4> Names = {"noDiscountView", "noDiscountView2", "discountView", "discountView2"};
    for (std::size_t i = 0; i < presentations.size(); ++i) {
        Presentation& each = presentations[i];
        each.view = Find(Names[i]);
        each.button = each.view->Find<Button>("buyButton");
        each.price = each.view->Find<Text>("buyButton/label");
        each.timer = each.view->TryFind("timer") ? each.view->Find<Text>("timer/label") : nullptr;
        // `each` is held by reference to an element of a member array, which does not move. A
        // container that grows would leave the handler with a dangling reference.
        subscriptions += each.button->OnClick.Subscribe([this, &each] { tasks.Run(Buy(each.product)); });
    }
    rewardButtonIcon = GetNode().TryFind("rewardButtonIcon");
}

void BoosterInAppFreeRewardWidget::OnEnable() {
    enabledSubscriptions = {};
    isDiscount = saleManager->IsDiscount();
    enabledSubscriptions += saleManager->TimerUpdated.Subscribe([this] { OnUpdated(); });
    enabledSubscriptions += saleManager->DiscountChanged.Subscribe([this] { OnUpdated(); });
    OnUpdated();
    for (const Presentation& each : presentations) {
        if (each.product && !each.product->PriceTerm().empty()) each.price->SetTerm(each.product->PriceTerm());
    }
}

void BoosterInAppFreeRewardWidget::OnDisable() {
    enabledSubscriptions = {};
}

void BoosterInAppFreeRewardWidget::OnUpdated() {
    // The icon is only ever hidden here, never shown again.
    if (rewardButtonIcon && adsService->IsRewardFree()) rewardButtonIcon->SetActive(false);
    if (!saleManager->IsPackAvailable()) {
        for (const Presentation& each : presentations) each.view->SetActive(false);
        return;
    }
    isDiscount = saleManager->IsDiscount();
    // A discount with NoAds_FreeReward at 1 gives 2 + 1 = 3, the second discounted view. No
    // discount and 0 give the first view.
    const std::size_t shown = (isDiscount ? 2 : 0) + (shopRemoteConfig->NoAds_FreeReward != 0 ? 1 : 0);
    for (std::size_t i = 0; i < presentations.size(); ++i) presentations[i].view->SetActive(i == shown);
    const std::string time = isDiscount ? saleManager->TimeToNextShort() : "0:00";
    for (const Presentation& each : presentations) {
        if (each.timer) each.timer->SetText(time);
    }
}

Task<> BoosterInAppFreeRewardWidget::Buy(const BaseProduct* product) {
    const auto claim = busy.TryEnter();  // A second tap must not ask twice.
    if (!claim) co_return;
    SetButtonsEnabled(false);
    // The discount may start or end during the request and bring up another view, so all four
    // buttons are off meanwhile, and all come back here even after an exception.
    const ScopeExit release([this] {
        SetButtonsEnabled(true);
        OnUpdated();
    });
    co_await shoppingService->RequestPurchaseAsync(product);
}

void BoosterInAppFreeRewardWidget::SetButtonsEnabled(bool isEnabled) {
    for (const Presentation& each : presentations) each.button->interactable = isEnabled;
}

}  // namespace shop
