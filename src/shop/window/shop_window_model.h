#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/di/roles.h"
#include "shop/fwd.h"

namespace shop {

/// One entry of the shop window's list: what its title and price read, and whether it is owned, which hides it.
class ProductModel {
public:
    explicit ProductModel(const BaseProduct& product) : product(&product) {}

    const std::string& Id() const;
    const BaseProduct& Product() const { return *product; }

    /// Each a localisation term where its flag says so, else the text itself.
    std::string Title;
    std::string Price;
    bool TitleIsTerm = false;
    bool PriceIsTerm = false;
    bool IsPurchased = false;

private:
    const BaseProduct* product;
};

/// A look at the shop's list, sharing its entries.
class ShopWindowData {
public:
    static constexpr std::array<std::string_view, 4> PackIds = {"noadsfreerewarddiscount", "noadsfreerewarddiscount2",
                                                                "noadsfreerewarddiscount3", "noadsfreereward"};
    static constexpr std::string_view WelcomeBackId = "offlinethreehours";

    explicit ShopWindowData(const std::vector<ProductModel>& products) : products(products) {}

    const std::vector<ProductModel>& Products() const { return products; }
    /// Null if the list has none.
    const ProductModel* Find(std::string_view id) const;
    bool HasBoughtPack() const;
    bool HasBoughtOfflinePack() const;

private:
    const std::vector<ProductModel>& products;
};

/// The shop window's list, one entry for each product of the catalogue in its order, kept current with the profile's
/// inventory also while the window is closed. One for the interface's scene, made at its start.
class ShopWindowModel {
public:
    ShopWindowModel(BaseUserProfileModel& userProfileModel, ProductCatalogue& products,
                    ShoppingService& shoppingService, PurchaseController& purchaseController,
                    RewardedStageManager& rewardedStageManager, CustomAdsService& adsService, Log& log);

    /// Reads every entry's texts and ownership anew.
    void UpdateProducts();
    void ForceUpdate() { UpdateProducts(); }
    ShopWindowData GetData() const { return ShopWindowData(productsModels); }

private:
    BaseUserProfileModel& userProfileModel;
    ProductCatalogue& productsData;
    ShoppingService& shoppingService;
    PurchaseController& purchaseController;
    RewardedStageManager& rewardedStageManager;
    CustomAdsService& adsService;
    Log& log;
    std::vector<ProductModel> productsModels;
    Subscription inventoryUpdates;
};

/// Whether the rewarded gems offer of the shop window is on show, taken or passed over. It only warns of a step out of
/// turn; nothing is reported from here.
class AnalyticsPopupModel {
public:
    enum class State { show = 0, accept = 1, skip = 2 };

    explicit AnalyticsPopupModel(Log& log) : log(log) {}

    State Current() const { return state; }
    void Open();
    void Accept();
    void Skip();
    /// Passes over an offer on show.
    void Close();

private:
    Log& log;
    State state = State::skip;
    std::string name = "shop_rewarded_gems";
};

}  // namespace shop
