/*
 * Works out what each shop entry reads and whether it is owned, and tracks the state of the
 * rewarded offer. The entries are made once from the catalogue; UpdateProducts then rewrites them
 * in place, on request and at each inventory change. ShopWindowData only refers to that list, so a
 * look taken earlier also shows later updates.
 */
#include "shop/window/shop_window_model.h"

#include "core/numbers/number_format.h"
#include "core/profile/base_user_profile_model.h"
#include "engine/base/log.h"
#include "services/ads/custom_ads_service.h"
#include "shop/products/product.h"
#include "shop/purchase/purchase_controller.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/shopping_service.h"

namespace shop {

namespace {

/// A plain number is written as it stands, without a size suffix: 1500, not 1.5K.
std::string Plain(double value) {
    // The cast to float keeps whole numbers exact up to 16,777,216.
    return SuperNumber::Raw(static_cast<float>(value), 0).ToLine("0.#");
}

// An id that is not in the list counts as not purchased.
bool IsPurchasedIn(const std::vector<ProductModel>& products, std::string_view id) {
    return std::ranges::any_of(products,
                               [id](const ProductModel& each) { return each.Id() == id && each.IsPurchased; });
}

}  // namespace

const std::string& ProductModel::Id() const {
    return product->Id();
}

const ProductModel* ShopWindowData::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(products, [id](const ProductModel& each) { return each.Id() == id; });
    return found == products.end() ? nullptr : &*found;
}

// One owned pack of the four is enough; the view then hides all its discount and no-discount
// packs.
bool ShopWindowData::HasBoughtPack() const {
    return std::ranges::any_of(PackIds, [this](std::string_view id) { return IsPurchasedIn(products, id); });
}

bool ShopWindowData::HasBoughtOfflinePack() const {
    return IsPurchasedIn(products, WelcomeBackId);
}

ShopWindowModel::ShopWindowModel(BaseUserProfileModel& userProfileModel, ProductCatalogue& products,
                                 ShoppingService& shoppingService, PurchaseController& purchaseController,
                                 RewardedStageManager& rewardedStageManager, CustomAdsService& adsService, Log& log)
    : userProfileModel(userProfileModel),
      productsData(products),
      shoppingService(shoppingService),
      purchaseController(purchaseController),
      rewardedStageManager(rewardedStageManager),
      adsService(adsService),
      log(log) {
    // Each entry points at its catalogue product, so the catalogue has to outlive this model.
    // Titles and prices stay empty until the first UpdateProducts.
    for (const BaseProduct& product : productsData.Products()) productsModels.emplace_back(product);
    inventoryUpdates = userProfileModel.OnInventoryUpdated.Subscribe([this] { UpdateProducts(); });
}

void ShopWindowModel::UpdateProducts() {
    for (ProductModel& entry : productsModels) {
        const BaseProduct& product = entry.Product();
        // The flags are cleared first because the kinds handled in the switch write finished text.
        // Their continue goes on to the next entry, while break leads to the shared part below,
        // where the price is a term.
        entry.TitleIsTerm = false;
        entry.PriceIsTerm = false;
        switch (product.Kind()) {
            case ProductKind::Food:
                entry.Price = Plain(product.Price());
                entry.Title = purchaseController.FoodOf(product).ToLine("0.#");
                entry.IsPurchased = false;
                continue;
            case ProductKind::Sugar:
                entry.Price = Plain(product.Price());
                entry.Title = purchaseController.SugarForShop(product).ToLine("0.#");
                entry.IsPurchased = false;
                continue;
            // No price is written for this kind, and the entry counts as owned, and so is hidden,
            // once rewards are free.
            case ProductKind::GemsRewarded:
                entry.Title = Plain(rewardedStageManager.CurrentStage().gemsAmount);
                entry.IsPurchased = adsService.IsRewardFree();
                continue;
            default:
                break;
        }
        if (product.PriceTerm().empty()) {
            log.Error("Can't get product meta for {}", product.Id());
            continue;
        }
        entry.Price = product.PriceTerm();
        entry.PriceIsTerm = true;
        // Apart from the starter pack, a consumable never counts as owned, so it stays on sale
        // after each purchase.
        if (product.Type() == ProductType::Consumable) {
            entry.Title = "+" + FormatNumber(product.Count(), "0.#");
            // A pack is bought once, wherever; an older save knows it only by the item that the purchase added.
            entry.IsPurchased = product.Kind() == ProductKind::StarterPack && userProfileModel.HasItem(product.Id());
        } else {
            entry.Title = product.Name();
            entry.TitleIsTerm = true;
            entry.IsPurchased = product.Kind() == ProductKind::NoAdsFreeReward
                                    ? adsService.IsRewardFree() || adsService.IsNoAds()
                                    : shoppingService.IsProductPurchased(product);
        }
    }
}

void AnalyticsPopupModel::Open() {
    state = State::show;
}

// Accept and Skip are valid only from show. The state begins as skip, so accepting before Open
// logs a warning and changes nothing.
void AnalyticsPopupModel::Accept() {
    if (state != State::show) {
        log.Warning("{} popup wrong state for accept {}", name, state == State::accept ? "accept" : "skip");
        return;
    }
    state = State::accept;
}

void AnalyticsPopupModel::Skip() {
    if (state != State::show) {
        log.Warning("{} popup wrong state for skip {}", name, state == State::accept ? "accept" : "skip");
        return;
    }
    state = State::skip;
}

// Checks the state itself, so closing is silent in any state: Open then Close ends in skip, while
// Open, Accept, Close stays at accept.
void AnalyticsPopupModel::Close() {
    if (state == State::show) Skip();
}

}  // namespace shop
