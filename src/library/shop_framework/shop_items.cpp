/*
 * Maps the shop's settings onto its types by nesting: a configuration describes its inventories,
 * and an inventory its goods. The quoted names are the keys of the authored data, so a renamed key
 * must be renamed in the settings too.
 */
#include "library/shop_framework/shop_items.h"

#include "engine/assets/archive.h"

namespace library::shop {

void ShopGoodData::Describe(Archive& archive) {
    archive.Field("inventoryId", inventoryId);
    archive.Field("category", category);
    archive.Field("cost", cost);
    archive.Field("isLocked", isLocked);
    archive.Field("currencyType", currencyType);
    archive.Field("icon", icon);
    archive.Field("previewTemplate", previewTemplate);
}

void ShopInventory::Describe(Archive& archive) {
    archive.Field("categoryId", categoryId);
    archive.Field("inventory", inventory);
}

void ShopConfiguration::Describe(Archive& archive) {
    archive.Field("maxItemsPerPage", maxItemsPerPage);
    archive.Field("Inventories", Inventories);
}

}  // namespace library::shop
