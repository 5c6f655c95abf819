/*
 * Joins a shop's model to its view from opening to closing. Each model reload refills the view,
 * and choices made in the view come back as calls that change the model or ask the unlock manager.
 * Open must come first, since listing needs the view it stores.
 */
#include "library/shop_framework/shop_controller.h"

#include "engine/math/random.h"
#include "library/shop_framework/shop_view.h"
#include "library/shop_framework/unlocking.h"

namespace library::shop {

ShopController::ShopController(std::unique_ptr<ShopModel> shopModel, UnlockManager& unlockManager, Random& random)
    : shopModel(std::move(shopModel)), unlockManager(unlockManager), random(random) {}

ShopController::~ShopController() = default;

void ShopController::Open(ShopView& view) {
    shopView = &view;
    // A new token for each opening: an unlock asked for earlier holds a weak pointer to the old
    // one, so it cannot select in a view opened since.
    opening = std::make_shared<int>();
    shopModel->Initialize(view.ShopInventoryCategory());
    // Subscribed after the first load, so that load's event is not heard here, and the call below
    // fills the view once.
    listing = shopModel->OnInventoryUpdated.Subscribe([this] { ListShopItems(); });
    ListShopItems();
}

void ShopController::ListShopItems() {
    shopView->FillContentList(shopModel->CategorizedInventory(), shopModel->SelectedItem());
}

void ShopController::Close() {
    shopView = nullptr;
    opening.reset();
    listing.Reset();
    shopModel->Dispose();
}

void ShopController::UnlockItem(const IShopItem* good) {
    if (!good || !good->IsLocked()) return;
    // The good may be gone when the unlock reports: the reload that the grant causes makes new goods.
    const int kind = good->CategoryId();
    unlockManager.Unlock(*good, [this, kind, id = good->InventoryId(), open = std::weak_ptr<int>(opening)](bool done) {
        // The token is tested before `this` is used, as it ends with the controller as well as on
        // closing.
        if (done && !open.expired()) shopView->SelectItem(kind, id);
    });
}

void ShopController::UnlockRandomWithReward() {
    const std::vector<IShopItem*> locked = shopModel->LockedForRewardItems();
    if (!locked.empty()) UnlockItem(locked[random.Range(0, static_cast<int>(locked.size()))]);
}

}  // namespace library::shop
