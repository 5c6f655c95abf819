#pragma once

#include "boosters/skins/i_skin_shop.h"
#include "shop/fwd.h"

namespace shop {

/// Sells the paid skins of the skins window through the shop. One for the interface's scene.
class SkinShop : public ISkinShop {
public:
    SkinShop(ProductCatalogue& catalogue, ShoppingService& shoppingService)
        : catalogue(catalogue), shoppingService(shoppingService) {}

    /// The price term; empty for an id that the catalogue lacks.
    std::string PriceOf(const std::string& product) const override;
    Task<bool> Purchase(std::string product) override;

private:
    ProductCatalogue& catalogue;
    ShoppingService& shoppingService;
};

}  // namespace shop
