/*
 * Runs the no-ads sale from the choice of pack to its payment, and the plain tap-to-close window.
 * SalePopupController checks ownership and price before it shows anything; then Flow awaits the
 * view's answer, buys the pack or may play an advert, and closes. SaleModel carries the outcome to
 * PopupProvider, whose task waits for the close signal, so both early exits and the end of Flow
 * call SetClosed.
 */
#include "shop/popups/sale_popup.h"

#include "engine/async/when.h"
#include "engine/engine.h"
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

namespace {

// Null for an unknown id and also for a product of another kind. The price then comes out empty,
// and the popup closes instead of opening.
const BaseProduct* NoAdsPack(const ProductCatalogue& catalogue, std::string_view id) {
    const BaseProduct* found = catalogue.Find(id);
    return found && found->Kind() == ProductKind::NoAdsFreeReward ? found : nullptr;
}

}  // namespace

// Both packs are looked up once, here, and kept as pointers, so the catalogue must be filled
// before this model is made.
SaleModel::SaleModel(ProductCatalogue& catalogue, ShopRemoteConfig& shopRemoteConfig, Log& log)
    : saleProductA(NoAdsPack(catalogue, discountA)),
      saleProductB(NoAdsPack(catalogue, discountB)),
      shopRemoteConfig(shopRemoteConfig),
      log(log) {}

// The flag goes first, so that whoever the signal wakes already finds IsClosed true.
void SaleModel::SetClosed() {
    isClosed = true;
    closed.Close();
}

const BaseProduct* SaleModel::Product() const {
    // For example, 0 chooses the first pack and 1 the second. The setting is read at each call, so
    // a value that arrives after construction counts.
    return shopRemoteConfig.NoAds_FreeReward <= 0 ? saleProductA : saleProductB;
}

std::string SaleModel::GetPrice() const {
    const BaseProduct* product = Product();
    if (product && !product->PriceTerm().empty()) return product->PriceTerm();
    log.Error("Can't get price of sale product, may be wrong id");
    return {};
}

void SalePopupView::OnLoad() {
    BaseAnimatedWindowView::OnLoad();
    priceText = Find<Text>("acceptButton/label");
    timerText = Find<Text>("timerPlate/timer");
    timerPlate = Find("timerPlate");
    declineButton = Find("declineButton");
    subscriptions += Find<Button>("acceptButton")->OnClick.Subscribe([this] { accept(); });
    subscriptions += declineButton->Get<Button>().OnClick.Subscribe([this] { decline(); });
}

void SalePopupView::SetPrice(const std::string& priceTerm) {
    priceText->SetTerm(priceTerm);
}

void SalePopupView::ShowTimer(bool show) {
    timerPlate->SetActive(show);
}

void SalePopupView::UpdateTimer(const std::string& time) {
    timerText->SetText(time.empty() ? "00:00" : time);
}

Task<bool> SalePopupView::Closed() {
    // Accepting is task 0, so only that gives true; tasks 1 and 2 both end on a decline. The third
    // is there to bring up the decline button while the other two wait.
    const int first = co_await WhenAny(WhenRaised(accept), WhenRaised(decline), ShowNoThanks(noThanksDelay));
    co_return first == 0;
}

Task<> SalePopupView::ShowNoThanks(float delay) {
    // Rounded to whole milliseconds: 1.2346 becomes 1234.6, then 1235, then 1.235 seconds.
    co_await tasks.Delay(std::round(delay * 1000) / 1000);
    declineButton->SetActive(true);
    // Without this wait the task would end as soon as the button appeared, and Closed would take
    // that for a decline.
    co_await WhenRaised(decline);
}

Task<> SalePopupController::ShowWindow() {
    gameAnalytics.PopUp(PopUpStates::show, popupName, PopUpAcceptTypes::inapp);
    timerUpdates = offerModel.OnDurationUpdate.Subscribe([this](const std::string& time) { View().UpdateTimer(time); });
    const std::string price = saleModel.GetPrice();
    if (IsOwned()) {
        // Bought in a run that ended before the offer heard of it: the offer ends, and nothing is sold twice.
        offerModel.ActivateOffer();
        // Started, not awaited: SetClosed follows without waiting for the window to finish
        // closing.
        tasks.Run(Close());
        saleModel.SetClosed();
        co_return;
    }
    // GetPrice has already logged the reason. A pack without a price is not offered.
    if (price.empty()) {
        tasks.Run(Close());
        saleModel.SetClosed();
        co_return;
    }
    View().SetPrice(price);
    View().ShowTimer(offerModel.IsActive());
    View().UpdateTimer(offerModel.Duration());
    co_await BaseWindowController::ShowWindow();
    // Run on its own, so that ShowWindow ends once the popup is up and does not last until the
    // player answers.
    tasks.Run(Flow());
}

bool SalePopupController::IsOwned() const {
    const BaseProduct* product = saleModel.Product();
    return product && shoppingService.IsProductPurchased(*product);
}

Task<> SalePopupController::HideWindow() {
    // Updates must not reach the view of a hidden window. The next ShowWindow subscribes anew.
    timerUpdates = {};
    return BaseWindowController::HideWindow();
}

Task<> SalePopupController::Flow() {
    // Shown again while its answer is awaited, it must not ask, and pay, a second time.
    auto running = flowing.TryEnter();
    if (!running) co_return;
    bool interShowed = false;
    if (co_await View().Closed()) {
        saleModel.SetAccepted();
        // Ownership is asked again because the pack may have become owned while the popup was
        // open; in that case no purchase is requested and the offer is simply activated.
        if (IsOwned() || (co_await shoppingService.RequestPurchaseAsync(saleModel.Product())).IsSuccess())
            offerModel.ActivateOffer();
        gameAnalytics.PopUp(PopUpStates::accept, popupName, PopUpAcceptTypes::inapp);
    } else {
        gameAnalytics.PopUp(PopUpStates::skip, popupName, PopUpAcceptTypes::inapp);
        if (remoteConfig.isNoThanksInterEnabled)
            interShowed = co_await adsService.ShowInterstitialAsync(services::Placements::NoThanks);
    }
    // The window closes before the model says so, so that a task waiting on the model resumes with
    // the popup out of the way.
    co_await Close();
    saleModel.SetClosed();
    // Its answer is given: the popup that may follow the advert is a new showing, with an answer of its own.
    running.reset();
    if (interShowed && adsService.CanShowNoAdsPopup()) {
        adsService.ResetInterstitialCounter();
        // No window asks for this one, hence the null. ShowNoAdsPopup resets the model and waits
        // for a new close, which is why SetClosed for this showing has to come before it.
        co_await popupProvider.ShowNoAdsPopup(nullptr);
    }
}

void NoAdsWindowView::OnLoad() {
    BaseAnimatedWindowView::OnLoad();
    subscriptions += Find<Button>("tapArea")->OnClick.Subscribe([this] { Close(); });
}

void NoAdsWindowController::DoInitialize() {
    subscriptions += View().Close.Subscribe([this] { tasks.Run(WindowController::Close()); });
}

}  // namespace shop
