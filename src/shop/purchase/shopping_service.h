#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"
#include "services/remote_config/basic_remote_config.h"
#include "shop/fwd.h"

namespace shop {

/// Why a purchase failed, where the shop knows no more than that.
enum class FailureReason { Unknown = 0 };

/// The answer to a purchase request. `Error` is a localisation term, which the window shows only if
/// `ShowErrorToUser`.
class PurchaseResult {
public:
    static PurchaseResult FromSuccess() { return {true, "", false}; }
    static PurchaseResult FromKnownError(std::string message, bool showToUser) {
        return {false, std::move(message), showToUser};
    }
    static PurchaseResult FromKnownError(FailureReason reason, bool showToUser);
    static PurchaseResult FromException() {
        return {false, "Unknown error with purchase. Please try again later", false};
    }

    bool IsSuccess() const { return isSuccess; }
    const std::string& Error() const { return error; }
    bool ShowErrorToUser() const { return showErrorToUser; }
    FailureReason Reason() const { return FailureReason::Unknown; }

private:
    PurchaseResult(bool isSuccess, std::string error, bool showErrorToUser)
        : isSuccess(isSuccess), error(std::move(error)), showErrorToUser(showErrorToUser) {}

    bool isSuccess;
    std::string error;
    bool showErrorToUser;
};

/// The shop's remote switches. Bound for the project.
class ShopRemoteConfig : public BasicRemoteConfig {
public:
    void Describe(Archive& archive) override;

    /// Above 0, the second variant of the no-ads pack is offered.
    int NoAds_FreeReward = 0;
};

/// The name of the wallet's gem currency.
struct Currencies {
    static constexpr char Gems[] = "Gems";
};

/// The one door through which windows buy a product of the catalogue. A product priced in gems is paid in gems, a
/// non-consumable already owned is refused, a rewarded one is paid by a video and everything else is granted on
/// request: the game takes no payments. One for the interface's scene, made at its start: it is ready once made, and
/// applies again the ant speed that was bought.
class ShoppingService {
public:
    ShoppingService(PurchaseController& purchaseController, GameResourceProvider& gameResourceProvider,
                    ProductCatalogue& products, services::IRewardedService& rewardedService,
                    BaseUserProfileModel& userProfileModel, IDevice& device, Log& log);

    /// Ends with an exception if the grant throws. The product must belong to the catalogue.
    Task<PurchaseResult> RequestPurchaseAsync(const BaseProduct* product);
    bool IsProductPurchased(const BaseProduct& product) const;
    ProductCatalogue& Products() const { return products; }

    /// After a product granted on request.
    Event<const BaseProduct&> PurchaseCompleted;

private:
    PurchaseController& purchaseController;
    GameResourceProvider& gameResourceProvider;
    ProductCatalogue& products;
    services::IRewardedService& rewardedService;
    BaseUserProfileModel& userProfileModel;
    IDevice& device;
    Log& log;
};

}  // namespace shop
