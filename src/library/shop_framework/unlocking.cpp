/*
 * Grants goods by asking the services in turn until one takes charge; that service, not the
 * manager, then reports the outcome.
 */
#include "library/shop_framework/unlocking.h"

#include "core/profile/base_user_profile_model.h"

namespace library::shop {

void BaseUnlockService::UnlockInternal(const std::string& inventoryId) const {
    _userProfileModel.AddItem(inventoryId, 1);
}

bool BaseUnlockWithRewardService::Unlock(const IShopItem& item, UnlockCallback callback) {
    if (item.CurrencyType() != Currencies::REWARD) return false;
    if (!_rewardManager.IsRewardAvailable()) {
        // True with a failed outcome: the good is this service's to answer for, so the manager
        // must not try the next service or call back again.
        callback(false);
        return true;
    }
    // The reward may come after the shop has reloaded its goods or closed: only the id is kept.
    _rewardManager.GetReward([this, id = item.InventoryId(), callback = std::move(callback)](bool success) {
        // The item is added first, so the callback runs with the inventory already updated.
        if (success) UnlockInternal(id);
        callback(success);
    });
    return true;
}

bool UnlockManager::IsLocked(const IShopItem& item) const {
    return !_profileModel.HasItem(item.InventoryId());
}

bool UnlockManager::Unlock(const IShopItem& item, const UnlockCallback& callback) const {
    if (_profileModel.HasItem(item.InventoryId())) {
        callback(true);
        return true;
    }
    for (IUnlockService* service : _unlockService) {
        if (service->Unlock(item, callback)) return true;
    }
    callback(false);
    return false;
}

}  // namespace library::shop
