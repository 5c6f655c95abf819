#pragma once

#include <memory>

#include "library/shop_framework/shop_model.h"

namespace library::shop {

class ShopView;
class UnlockManager;

/// Between the model and the view of a shop, while the view is open.
class ShopController {
public:
    ShopController(std::unique_ptr<ShopModel> shopModel, UnlockManager& unlockManager, Random& random);
    ~ShopController();

    void Open(ShopView& view);
    void Close();
    /// Nothing for a good that is none or not locked. On success the view selects the good, if it is still open.
    void UnlockItem(const IShopItem* good);
    /// One of the locked reward goods, at random.
    void UnlockRandomWithReward();
    void OnItemSelected(IShopItem* good) { shopModel->SelectedItem(good); }
    /// Throws, changing nothing, for a category that the shop does not have.
    void SelectInventoryCategory(const std::string& id) { shopModel->LoadCategoryInventory(id); }
    const ShopModel& Model() const { return *shopModel; }

private:
    void ListShopItems();

    std::unique_ptr<ShopModel> shopModel;
    UnlockManager& unlockManager;
    Random& random;
    ShopView* shopView = nullptr;
    Subscription listing;
    /// Tells a late unlock whether the view it was asked from is still open.
    std::shared_ptr<int> opening;
};

}  // namespace library::shop
