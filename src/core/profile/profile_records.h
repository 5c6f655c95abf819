#pragma once

#include "core/saves/saveable_base.h"

namespace core {

/// Names of currencies, which are ordinary inventory ids.
struct Currencies {
    static constexpr char COINS[] = "coins";
    static constexpr char KEYS[] = "keys";
    static constexpr char REWARD[] = "reward";
};

/// Something that has an entry in the inventory.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual std::string InventoryId() const = 0;
};

struct UserData : SaveableBase {
    static constexpr auto Module = CommonModule;

    std::string Name = "Player";
    /// The item equipped in each category.
    OrderedMap<std::string, std::string> EquippedItemIds;
    int Level = 0;

    void Describe(Archive& archive) override {
        archive.Field("Name", Name);
        archive.Field("EquippedItemIds", EquippedItemIds);
        archive.Field("Level", Level);
    }
};

/// Counts of items and currencies. An id with an entry is owned, whatever its count.
class UserInventory : public SaveableBase {
public:
    static constexpr auto Module = CommonModule;

    bool HasItem(const std::string& itemId) const { return inventoryItems.Contains(itemId); }
    double GetItemCount(const std::string& itemId) const { return HasItem(itemId) ? inventoryItems.At(itemId) : 0; }
    void AddItem(const std::string& itemId, double count) { inventoryItems[itemId] += count; }
    void ResetItem(const std::string& itemId) { inventoryItems[itemId] = 0; }
    /// Refuses to go below zero; the entry is created either way.
    bool TryUpdateItem(const std::string& itemId, double amount) {
        double& count = inventoryItems[itemId];
        if (count + amount < 0) return false;
        count += amount;
        return true;
    }

    void Describe(Archive& archive) override { archive.Field("_inventoryItems", inventoryItems); }

private:
    OrderedMap<std::string, double> inventoryItems;
};

struct UserStats : SaveableBase {
    static constexpr auto Module = CommonModule;

    std::int64_t TotalScore = 0;

    void Describe(Archive& archive) override { archive.Field("TotalScore", TotalScore); }
};

}  // namespace core
