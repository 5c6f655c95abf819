#pragma once

#include <string>
#include <vector>

#include "core/previews/item_preview_drawer.h"
#include "core/profile/profile_records.h"
#include "library/fwd.h"

/// An item shop over the profile's inventory: the goods of one category on swiped pages, equipped when selected and
/// unlocked by pluggable services.
namespace library::shop {

/// How a good is unlocked.
enum class ShopCategory { UnlockForCoins = 0, UnlockAsReward = 1, UnlockWithKeys = 2 };

class IShopInventoryItem : public IInventoryItem {
public:
    /// The `ShopCategory`, as a number.
    virtual int CategoryId() const = 0;
    virtual int Cost() const = 0;
    /// A wallet currency, or "reward".
    virtual std::string CurrencyType() const = 0;
};

class IShopItem : public IShopInventoryItem, public IPreviewableItem {
public:
    /// A sprite key.
    virtual std::string Icon() const = 0;
    virtual bool IsLocked() const = 0;
};

/// A good of the catalogue, authored in the settings file.
class ShopGoodData : public IShopItem {
public:
    std::string InventoryId() const override { return inventoryId; }
    int CategoryId() const override { return static_cast<int>(category); }
    int Cost() const override { return cost; }
    std::string CurrencyType() const override { return currencyType; }
    std::string Icon() const override { return icon; }
    /// False: free for everybody.
    bool IsLocked() const override { return isLocked; }
    std::string PreviewTemplate() const override { return previewTemplate; }

    void Describe(Archive& archive);

private:
    std::string inventoryId;
    ShopCategory category = ShopCategory::UnlockForCoins;
    int cost = 0;
    bool isLocked = true;
    std::string currencyType = Currencies::COINS;
    std::string icon;
    std::string previewTemplate;
};

/// The goods of one inventory category.
class IShopInventory {
public:
    virtual ~IShopInventory() = default;
    /// Also the profile's equip slot.
    virtual const std::string& CategoryId() const = 0;
    virtual const std::vector<ShopGoodData>& Inventory() const = 0;
};

class ShopInventory : public IShopInventory {
public:
    const std::string& CategoryId() const override { return categoryId; }
    const std::vector<ShopGoodData>& Inventory() const override { return inventory; }

    void Describe(Archive& archive);

private:
    std::string categoryId;
    std::vector<ShopGoodData> inventory;
};

/// Authored in a settings file.
struct ShopConfiguration {
    int maxItemsPerPage = 6;
    std::vector<ShopInventory> Inventories;

    void Describe(Archive& archive);
};

/// Every inventory of the configuration.
using ShopInventories = std::vector<const IShopInventory*>;

}  // namespace library::shop
