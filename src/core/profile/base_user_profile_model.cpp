/*
 * Reads and changes the inventory and equipment records held by the data container, and raises an
 * event once a change is in place. Items and currencies share one inventory, but AddItem raises
 * OnInventoryUpdated while wallet changes raise OnWalletUpdated.
 */
#include "core/profile/base_user_profile_model.h"

#include "core/saves/data_container.h"

namespace core {

UserInventory& BaseUserProfileModel::Inventory() const {
    return dataContainer.GetData<UserInventory>();
}

std::string BaseUserProfileModel::GetEquippedItemId(const std::string& itemType) const {
    const std::string* equipped = dataContainer.GetData<UserData>().EquippedItemIds.Find(itemType);
    return equipped ? *equipped : DEFAULT_ITEM_ID;
}

void BaseUserProfileModel::EquipItem(const std::string& itemType, const std::string& inventoryId) {
    UserData& data = dataContainer.GetData<UserData>();
    data.EquippedItemIds[itemType] = inventoryId;
    OnDataUpdated(data);
}

bool BaseUserProfileModel::HasItem(const std::string& itemId) const {
    return itemId == DEFAULT_ITEM_ID || Inventory().HasItem(itemId);
}

void BaseUserProfileModel::AddItem(const std::string& itemId, double count) {
    Inventory().AddItem(itemId, count);
    OnInventoryUpdated();
}

double BaseUserProfileModel::GetCurrencyCount(const std::string& currency) const {
    return Inventory().GetItemCount(currency);
}

bool BaseUserProfileModel::TryUpdateWallet(const std::string& currency, double amount) {
    // With 50 coins, -80 would give -30 and is refused without an event; -50 is accepted and
    // leaves 0.
    if (!Inventory().TryUpdateItem(currency, amount)) return false;
    OnWalletUpdated();
    return true;
}

void BaseUserProfileModel::ResetWallet(const std::string& currency) {
    // The entry stays with a count of 0, so HasItem is still true for the currency.
    Inventory().ResetItem(currency);
    OnWalletUpdated();
}

}  // namespace core
