#pragma once

#include "core/windows/base_window_controller.h"
#include "shop/fwd.h"
#include "shop/popups/close_signal.h"

namespace shop {

/// The no-ads sale popup's state, shared with the provider: whether the player accepted, and whether it has closed.
/// One for the interface's scene.
class SaleModel {
public:
    static constexpr char discountA[] = "noadsfreerewarddiscount";
    static constexpr char discountB[] = "noadsfreerewarddiscount2";

    SaleModel(ProductCatalogue& catalogue, ShopRemoteConfig& shopRemoteConfig, Log& log);

    bool IsClosed() const { return isClosed; }
    bool IsAccepted() const { return isAccepted; }
    void SetClosed();
    void SetAccepted() { isAccepted = true; }
    /// Both false, without a word to anyone.
    void Reset() { isAccepted = isClosed = false; }
    /// Ends when the popup next closes.
    Task<> WaitForClosed() { return closed.WaitForClosed(); }

    /// The variant that remote configuration chooses; the popup both shows and sells it.
    const BaseProduct* Product() const;
    /// The price term of that variant; empty, and logged, without one.
    std::string GetPrice() const;

private:
    const BaseProduct* saleProductA = nullptr;
    const BaseProduct* saleProductB = nullptr;
    ShopRemoteConfig& shopRemoteConfig;
    Log& log;
    bool isAccepted = false;
    bool isClosed = false;
    CloseSignal closed;
};

class SalePopupView : public BaseAnimatedWindowView {
public:
    void SetPrice(const std::string& priceTerm);
    void ShowTimer(bool show);
    /// "00:00" for an empty time.
    void UpdateTimer(const std::string& time);
    /// True if the player accepted. The decline shows only after `noThanksDelay`.
    Task<bool> Closed();

    void Describe(Archive& archive) override { archive.Field("noThanksDelay", noThanksDelay); }
    /// Comes without its decline.
    Task<> Show() override {
        declineButton->SetActive(false);
        return BaseAnimatedWindowView::Show();
    }

protected:
    void OnLoad() override;

private:
    Task<> ShowNoThanks(float delay);

    Text* priceText = nullptr;
    Text* timerText = nullptr;
    Node* timerPlate = nullptr;
    Node* declineButton = nullptr;
    Event<> accept;
    Event<> decline;
    float noThanksDelay = 2;
};

/// Sells the discounted no-ads pack. Declining may be followed by an interstitial, and then by the popup again when the
/// ad rules say so.
class SalePopupController : public BaseWindowController<SalePopupView> {
public:
    SalePopupController(SaleModel& saleModel, ShoppingService& shoppingService, GameAnalytics& gameAnalytics,
                        SaleOfferModel& offerModel, GameRemoteConfig& remoteConfig, CustomAdsService& adsService,
                        PopupProvider& popupProvider)
        : saleModel(saleModel),
          offerModel(offerModel),
          shoppingService(shoppingService),
          gameAnalytics(gameAnalytics),
          remoteConfig(remoteConfig),
          adsService(adsService),
          popupProvider(popupProvider) {}

    Task<> ShowWindow() override;
    Task<> HideWindow() override;

private:
    Task<> Flow();
    bool IsOwned() const;

    BusyFlag flowing;

    SaleModel& saleModel;
    SaleOfferModel& offerModel;
    ShoppingService& shoppingService;
    GameAnalytics& gameAnalytics;
    GameRemoteConfig& remoteConfig;
    CustomAdsService& adsService;
    PopupProvider& popupProvider;
    Subscription timerUpdates;
    static constexpr char popupName[] = "sale";
};

/// A plain popup about switching ads off, which a tap anywhere closes.
class NoAdsWindowView : public BaseAnimatedWindowView {
public:
    Event<> Close;

protected:
    void OnLoad() override;
};

class NoAdsWindowController : public BaseWindowController<NoAdsWindowView> {
protected:
    void DoInitialize() override;
};

}  // namespace shop
