/*
 * Merges the authored goods of one category with the profile. Each load builds new goods with the
 * player's locks, groups them by unlock kind and raises an event, and a change of the profile's
 * inventory loads again. Goods are owned here and handed out as bare pointers, which are valid
 * only until the next load.
 */
#include "library/shop_framework/shop_model.h"

#include "core/profile/base_user_profile_model.h"

namespace library::shop {

ShopModel::InventoryGood::InventoryGood(const IShopItem& entry, bool isLocked)
    : inventoryId(entry.InventoryId()),
      categoryId(entry.CategoryId()),
      cost(entry.Cost()),
      currencyType(entry.CurrencyType()),
      icon(entry.Icon()),
      isLocked(isLocked),
      previewTemplate(entry.PreviewTemplate()) {}

void ShopModel::Initialize(const std::string& categoryInventoryId) {
    LoadCategoryInventory(categoryInventoryId);
    // Comes after the first load, so an unknown category throws before the model starts to follow
    // the profile.
    following = userProfileModel.OnInventoryUpdated.Subscribe([this] { LoadInventory(); });
}

void ShopModel::LoadCategoryInventory(const std::string& inventoryCategoryId) {
    // The null test makes the first load run, also after Dispose, when an empty id would equal the
    // cleared one.
    if (currentShopInventory && inventoryCategoryId == currentInventoryCategoryId) return;
    // Looked up before anything changes, so that a failed switch leaves the shop on its old category.
    const auto found = std::find_if(shopInventories.begin(), shopInventories.end(), [&](const IShopInventory* each) {
        return each->CategoryId() == inventoryCategoryId;
    });
    if (found == shopInventories.end()) Fail("The shop has no inventory \"{}\"", inventoryCategoryId);
    currentInventoryCategoryId = inventoryCategoryId;
    currentShopInventory = &(*found)->Inventory();
    LoadInventory();
}

void ShopModel::LoadInventory() {
    // The groups point at goods that the move below frees, so they are emptied first.
    categorizedInventory.clear();
    std::vector<std::unique_ptr<IShopItem>> goods;
    Groups groups;
    for (const ShopGoodData& entry : *currentShopInventory) {
        // A good authored as locked opens once the profile has it; one authored as unlocked is
        // open whatever the profile holds.
        const bool locked = entry.IsLocked() && !userProfileModel.HasItem(entry.InventoryId());
        IShopItem& good = *goods.emplace_back(std::make_unique<InventoryGood>(entry, locked));
        groups[good.CategoryId()].push_back(&good);
    }
    inventory = std::move(goods);
    categorizedInventory = std::move(groups);
    // The selected good has just been freed, and a new one may lie where it was: any good passed next is a new choice.
    selectedShopItem = nullptr;
    // Raised last, when goods and groups are both new, because listeners read them at once and
    // must replace the pointers they hold.
    OnInventoryUpdated();
}

// Asks the profile rather than `selectedShopItem`, so a locked good that was only tapped is not
// returned.
IShopItem* ShopModel::SelectedItem() const {
    const std::string equipped = userProfileModel.GetEquippedItemId(currentInventoryCategoryId);
    for (const auto& good : inventory) {
        if (good->InventoryId() == equipped) return good.get();
    }
    return nullptr;
}

void ShopModel::SelectedItem(IShopItem* good) {
    // The exchange stores the new choice and yields the old one, so the same good passed twice is
    // equipped once. Null and locked goods are remembered too, but go no further.
    if (std::exchange(selectedShopItem, good) == good || !good || good->IsLocked()) return;
    // A good that is free for everybody can be unlocked without being in the profile, and then it
    // is not equipped.
    if (userProfileModel.HasItem(good->InventoryId()))
        userProfileModel.EquipItem(currentInventoryCategoryId, good->InventoryId());
}

std::vector<IShopItem*> ShopModel::LockedForRewardItems() const {
    std::vector<IShopItem*> locked;
    for (const auto& good : inventory) {
        if (good->CategoryId() == static_cast<int>(ShopCategory::UnlockAsReward) && good->IsLocked())
            locked.push_back(good.get());
    }
    return locked;
}

const std::vector<IShopItem*>& ShopModel::GetCategoryItems(int category) const {
    if (const auto* goods = categorizedInventory.Find(category)) return *goods;
    Fail("The shop's category \"{}\" has no goods of kind {}", currentInventoryCategoryId, category);
}

void ShopModel::Dispose() {
    // Drops every handler, so listeners must subscribe again after the next Initialize. The goods
    // themselves stay until the next load.
    OnInventoryUpdated.Clear();
    following.Reset();
    currentShopInventory = nullptr;
    currentInventoryCategoryId.clear();
    selectedShopItem = nullptr;
}

}  // namespace library::shop
