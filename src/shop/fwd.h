#pragma once

#include "boosters/fwd.h"

namespace boosters {
class SkinsModel;
}

/// The shop's catalogue and what each product grants, the shop's popups and its timed offers.
namespace shop {

using namespace boosters;

class BaseProduct;
class ProductCatalogue;
class PurchaseController;
class ShoppingService;
class ShopRemoteConfig;
class RewardedStageManager;
class SaleManager;
class PopupProvider;
class MiniShopModel;
class SaleModel;
class InstagramPopupModel;
class SaleOfferModel;
class StarterPackModel;
class AllOfferController;

}  // namespace shop
