#pragma once

#include "core/profile/profile_records.h"
#include "engine/base/event.h"

namespace core {

/// The player's owned items, wallet and equipment. It changes the save records in place and never saves by itself.
class BaseUserProfileModel {
public:
    /// An item that every player owns.
    static constexpr char DEFAULT_ITEM_ID[] = "default_item";
    static constexpr char CURRENT_ITEM_CATEGORY[] = "current_item";

    explicit BaseUserProfileModel(DataContainer& dataContainer) : dataContainer(dataContainer) {}
    virtual ~BaseUserProfileModel() = default;

    /// The default item if the category has none.
    std::string GetEquippedItemId(const std::string& itemType) const;
    void EquipItem(const std::string& itemType, const std::string& inventoryId);
    std::string CurrentItemId() const { return GetEquippedItemId(CURRENT_ITEM_CATEGORY); }
    void SetCurrentItemId(const std::string& itemId) { EquipItem(CURRENT_ITEM_CATEGORY, itemId); }

    bool HasItem(const std::string& itemId) const;
    void AddItem(const std::string& itemId, double count);

    double GetCurrencyCount(const std::string& currency) const;
    /// False, with nothing paid, if the balance would be negative.
    bool TryUpdateWallet(const std::string& currency, double amount);
    void ResetWallet(const std::string& currency);

    Event<UserData&> OnDataUpdated;
    /// For subclasses that keep statistics.
    Event<UserStats&> OnStatsUpdated;
    Event<> OnInventoryUpdated;
    Event<> OnWalletUpdated;

protected:
    DataContainer& dataContainer;

private:
    UserInventory& Inventory() const;
};

}  // namespace core
