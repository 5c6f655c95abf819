#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "library/shop_framework/shop_items.h"

namespace library::shop {

/// The goods of the current inventory category, merged with what the player owns. Follows the profile while it is
/// initialised, and reloads on every change of the inventory.
class ShopModel {
public:
    /// A good as this player sees it: a copy of its catalogue entry with the player's lock.
    class InventoryGood : public IShopItem {
    public:
        explicit InventoryGood(const IShopItem& entry, bool isLocked);

        std::string InventoryId() const override { return inventoryId; }
        int CategoryId() const override { return categoryId; }
        int Cost() const override { return cost; }
        std::string CurrencyType() const override { return currencyType; }
        std::string Icon() const override { return icon; }
        bool IsLocked() const override { return isLocked; }
        std::string PreviewTemplate() const override { return previewTemplate; }

    private:
        std::string inventoryId;
        int categoryId;
        int cost;
        std::string currencyType;
        std::string icon;
        bool isLocked;
        std::string previewTemplate;
    };

    /// The goods of each unlock kind, in order of first appearance.
    using Groups = OrderedMap<int, std::vector<IShopItem*>>;

    ShopModel(BaseUserProfileModel& userProfileModel, ShopInventories& shopInventories)
        : userProfileModel(userProfileModel), shopInventories(shopInventories) {}

    void Initialize(const std::string& categoryInventoryId);
    /// Throws, changing nothing, for a category that no inventory has.
    void LoadCategoryInventory(const std::string& inventoryCategoryId);
    /// The good equipped in the current category, if it is one of its goods.
    IShopItem* SelectedItem() const;
    /// Selects it, and equips it if the player owns it. A locked good is shown but not equipped.
    void SelectedItem(IShopItem* good);
    std::vector<IShopItem*> LockedForRewardItems() const;
    /// Throws for a kind that the category has no goods of.
    const std::vector<IShopItem*>& GetCategoryItems(int category) const;
    const Groups& CategorizedInventory() const { return categorizedInventory; }
    void Dispose();

    Event<> OnInventoryUpdated;

private:
    void LoadInventory();

    std::vector<std::unique_ptr<IShopItem>> inventory;
    Groups categorizedInventory;
    BaseUserProfileModel& userProfileModel;
    const ShopInventories& shopInventories;
    const std::vector<ShopGoodData>* currentShopInventory = nullptr;
    std::string currentInventoryCategoryId;
    /// The good last passed as selected, forgotten at each reload, which frees the goods and makes new ones.
    const IShopItem* selectedShopItem = nullptr;
    Subscription following;
};

}  // namespace library::shop
