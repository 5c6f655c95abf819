/*
 * Looks a product up in the catalogue by id, for its price term or to buy it through the shopping
 * service; an unknown id fails without a request.
 */
#include "shop/products/skin_shop.h"

#include "shop/products/product.h"
#include "shop/purchase/shopping_service.h"

namespace shop {

std::string SkinShop::PriceOf(const std::string& product) const {
    const BaseProduct* found = catalogue.Find(product);
    return found ? found->PriceTerm() : std::string();
}

Task<bool> SkinShop::Purchase(std::string product) {
    const BaseProduct* found = catalogue.Find(product);
    if (!found) co_return false;
    co_return (co_await shoppingService.RequestPurchaseAsync(found)).IsSuccess();
}

}  // namespace shop
