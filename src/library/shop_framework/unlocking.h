#pragma once

#include <any>
#include <functional>
#include <memory>

#include "core/profile/base_user_profile_model.h"
#include "library/shop_framework/shop_items.h"

namespace library::shop {

using UnlockCallback = std::function<void(bool)>;

/// A way of unlocking goods.
class IUnlockService {
public:
    virtual ~IUnlockService() = default;
    /// Whether it takes charge of the good. One that does calls `callback` once with the outcome, maybe later.
    virtual bool Unlock(const IShopItem& item, UnlockCallback callback) = 0;
};

/// Where rewards come from, such as a rewarded video.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;
    virtual bool IsRewardAvailable() const = 0;
    virtual void GetReward(UnlockCallback callback) = 0;
};

class BaseUnlockService : public IUnlockService {
public:
    explicit BaseUnlockService(BaseUserProfileModel& userProfileModel) : _userProfileModel(userProfileModel) {}

    virtual std::unique_ptr<IInventoryItem> ConvertGoodToInventory(const IShopItem& item) = 0;

protected:
    BaseUserProfileModel& UserProfileModel() const { return _userProfileModel; }
    /// Adds one of the good to the inventory.
    void UnlockInternal(const std::string& inventoryId) const;

private:
    BaseUserProfileModel& _userProfileModel;
};

/// Unlocks goods whose currency is "reward" with a reward of its manager.
class BaseUnlockWithRewardService : public BaseUnlockService {
public:
    BaseUnlockWithRewardService(BaseUserProfileModel& userProfileModel, IRewardManager& rewardManager)
        : BaseUnlockService(userProfileModel), _rewardManager(rewardManager) {}

    bool Unlock(const IShopItem& item, UnlockCallback callback) override;

private:
    IRewardManager& _rewardManager;
};

/// Unlocks goods by paying their cost from the wallet currency they name. It takes a good when its integer cost is a
/// `T`: with `T` as `int`, or `std::any`, which every value is.
template <class T>
class BaseUnlockWithSpendableService : public BaseUnlockService {
public:
    static constexpr bool TakesIntegerCosts = std::is_same_v<T, int> || std::is_same_v<T, std::any>;

    using BaseUnlockService::BaseUnlockService;

    bool Unlock(const IShopItem& item, UnlockCallback callback) override {
        if constexpr (!TakesIntegerCosts) return false;
        if (UserProfileModel().TryUpdateWallet(item.CurrencyType(), -item.Cost())) {
            UnlockInternal(item.InventoryId());
            callback(true);
        } else {
            callback(false);
        }
        return true;
    }
};

/// Asks the unlock services in their order.
class UnlockManager {
public:
    UnlockManager(BaseUserProfileModel& profileModel, std::vector<IUnlockService*> unlockService)
        : _profileModel(profileModel), _unlockService(std::move(unlockService)) {}

    /// Not owned; the default item is owned by everybody.
    bool IsLocked(const IShopItem& item) const;
    /// Reports at once, with success, for a good that is owned already, and with failure if no service takes it.
    bool Unlock(const IShopItem& item, const UnlockCallback& callback) const;

private:
    BaseUserProfileModel& _profileModel;
    std::vector<IUnlockService*> _unlockService;
};

}  // namespace library::shop
