#pragma once

#include "core/numbers/super_number.h"
#include "core/windows/base_window_controller.h"
#include "engine/base/guards.h"
#include "shop/fwd.h"

namespace shop {

/// The starter pack's popup: the gems, the food and the speed-booster time of the variant on offer, and a buy button.
class StarterPackWindowView : public BaseAnimatedWindowView {
public:
    void Describe(Archive& archive) override;

    void SetProducts(const BaseProduct* regular, const BaseProduct* discounted) {
        product = regular;
        discountProduct = discounted;
    }
    void SetParameters(SuperNumber highestPrice, bool isSale);
    void SetPrices(const std::string& priceTerm, const std::string& discountPriceTerm);
    /// Both buy buttons: a second tap while a purchase is pending must not buy twice.
    void EnableButtons(bool isEnabled);
    void AnimateOpening();

    /// With the product's id.
    Event<const std::string&> OnBuyButtonClick;
    Event<> OnCloseButtonClick;

protected:
    void OnLoad() override;

private:
    const BaseProduct* product = nullptr;
    const BaseProduct* discountProduct = nullptr;
    Node* content = nullptr;
    Node* discountGroup = nullptr;
    Node* buyButton = nullptr;
    Node* discountBuyButton = nullptr;
    Text* gemText = nullptr;
    Text* foodText = nullptr;
    Text* boosterText = nullptr;
    Text* costText = nullptr;
    Text* discountCostText = nullptr;
    float duration = 0.35f;
    float startScale = 0.9f;
};

/// Sells the starter pack, regular or discounted, and tells the start chain and the mini-shop when it closes.
class StarterPackWindowController : public BaseWindowController<StarterPackWindowView> {
public:
    static constexpr char PRODUCT_ID[] = "starter_pack";
    static constexpr char PRODUCT_DISCOUNT_ID[] = "starter_pack_discount";

    StarterPackWindowController(EconomyModelContainer& economy, StarterPackModel& model, GameAnalytics& gameAnalytics,
                                ProductCatalogue& products, ShoppingService& shoppingService,
                                PopUpCallbacks& popUpCallbacks, GameRemoteConfig& remoteConfig,
                                CustomAdsService& adsService, PopupProvider& popupProvider, Log& log);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    Task<> Reject();
    Task<> OnBuyPressed(std::string id);
    Task<> ClosePack();

    EconomyModelContainer& economy;
    StarterPackModel& model;
    GameAnalytics& gameAnalytics;
    ProductCatalogue& products;
    ShoppingService& shoppingService;
    PopUpCallbacks& popUpCallbacks;
    GameRemoteConfig& remoteConfig;
    CustomAdsService& adsService;
    PopupProvider& popupProvider;
    Log& log;
    const BaseProduct* product = nullptr;
    const BaseProduct* discountProduct = nullptr;
    BusyFlag busy;
    static constexpr char popupName[] = "starter_pack";
};

}  // namespace shop
