/*
 * Carries out a purchase request: picks the way of paying from the product, grants it through the
 * purchase controller and returns a result with a message for a failure. The order of checks
 * matters: gem-priced products are settled first, then owned non-consumables are refused, and only
 * then is a rewarded video considered. The constructor also applies the bought ant speed, so the
 * profile's items must be loaded before this is made.
 */
#include "shop/purchase/shopping_service.h"

#include "colony/resources/game_resource_provider.h"
#include "core/profile/base_user_profile_model.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "shop/products/product.h"
#include "shop/purchase/purchase_controller.h"

namespace shop {

PurchaseResult PurchaseResult::FromKnownError(FailureReason /*reason*/, bool showToUser) {
    // The reason is not used: each one gives the same general text.
    return FromKnownError("Unknown Error. Please try later.", showToUser);
}

void ShopRemoteConfig::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Remote("NoAds_FreeReward", NoAds_FreeReward, "NoAds_FreeReward_Sale");
}

ShoppingService::ShoppingService(PurchaseController& purchaseController, GameResourceProvider& gameResourceProvider,
                                 ProductCatalogue& products, services::IRewardedService& rewardedService,
                                 BaseUserProfileModel& userProfileModel, IDevice& device, Log& log)
    : purchaseController(purchaseController),
      gameResourceProvider(gameResourceProvider),
      products(products),
      rewardedService(rewardedService),
      userProfileModel(userProfileModel),
      device(device),
      log(log) {
    // The bought ant speed is kept nowhere else, so it is applied anew at every start.
    if (const BaseProduct* speed = products.FirstOf(ProductKind::SpeedMultiplier)) {
        if (userProfileModel.HasItem(speed->Id())) {
            purchaseController.SpeedMultiplierPurchased(speed->Multiplier());
        } else {
            // Without the item the multiplier is set back to 1, so no earlier value stays in
            // force.
            purchaseController.ResetSpeed();
        }
    }
}

Task<PurchaseResult> ShoppingService::RequestPurchaseAsync(const BaseProduct* product) {
    if (!product) co_return PurchaseResult::FromKnownError(FailureReason::Unknown, false);
    if (product->IsLocal()) {
        const SuperNumber price = SuperNumber::Raw(product->Price(), 0);
        // Exactly enough is accepted: 50 gems buy a product priced at 50, 49 do not. Nothing
        // suspends between this check and the subtraction, so the balance checked is the one
        // charged.
        if (gameResourceProvider.GetResourceValue(ResourceType::gem) < price) {
            co_return PurchaseResult::FromKnownError("Not enough gems!", false);
        }
        gameResourceProvider.SubtractResource(ResourceType::gem, price);
        product->ProcessPurchase(purchaseController);
        co_return PurchaseResult::FromSuccess();
    }
    // Consumables pass, as they may be bought again. This comes before the video, so nobody
    // watches one for an item they already own.
    if (product->Type() == ProductType::NonConsumable && userProfileModel.HasItem(product->Id())) {
        log.Error("Trying to purchase already having item");
        co_return PurchaseResult::FromKnownError("You already have this item!", true);
    }
    if (product->IsRewarded()) {
        if (!device.IsReachable()) co_return PurchaseResult::FromKnownError("Please connect to internet!", true);
        if (!rewardedService.IsRewardedAvailable(services::Rewarded::Shop)) {
            co_return PurchaseResult::FromKnownError("No reward available! Please try later.", true);
        }
        // The coroutine waits here until the video ends, and a false result leaves without a
        // grant. The product pointer must stay valid meanwhile, which holds for products owned by
        // the catalogue.
        if (!co_await rewardedService.ShowRewardedAsync(services::Rewarded::Shop)) {
            co_return PurchaseResult::FromKnownError("Reward cancelled by user, or unknown error.", false);
        }
        product->ProcessPurchase(purchaseController);
        co_return PurchaseResult::FromSuccess();
    }
    product->ProcessPurchase(purchaseController);
    // Raised on this path alone, after the grant; gem and rewarded purchases return without it.
    PurchaseCompleted(*product);
    co_return PurchaseResult::FromSuccess();
}

bool ShoppingService::IsProductPurchased(const BaseProduct& product) const {
    // A consumable is never reported as purchased, even if the profile holds an item with its id.
    return product.Type() != ProductType::Consumable && userProfileModel.HasItem(product.Id());
}

}  // namespace shop
