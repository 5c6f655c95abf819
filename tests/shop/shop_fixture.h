/*
 * Gives the shop tests their common ground: access to the service and catalogue, a purchase that
 * plays the game until it is answered, and a restart on the same saves. References resolved before
 * a restart belong to the game that was quit and must be resolved again.
 */
#pragma once

#include "core/profile/base_user_profile_model.h"
#include "shop/offers/offer_models.h"
#include "shop/products/product.h"
#include "shop/purchase/shopping_service.h"
#include "support/screens_fixture.h"

namespace tests {

using namespace shop;

/// A colony past the tutorial, with the shop's timed offers bought unless a test gives them anew.
class ShopTest : public ScreensTest {
protected:
    ShoppingService& Shop() { return driver.Resolve<ShoppingService>(); }
    const BaseProduct& Product(std::string_view id) {
        const BaseProduct* product = driver.Resolve<ProductCatalogue>().Find(id);
        // Throws, so a misspelt id ends the test with its name instead of sending a null product
        // to the service.
        if (!product) throw std::runtime_error(fmt::format("No product {}", id));
        return *product;
    }
    /// Plays until the request has been answered.
    PurchaseResult Buy(std::string_view id) {
        // Stays empty until the answer comes, and is declared before the scope so that it outlives
        // the coroutine writing to it.
        std::optional<PurchaseResult> result;
        TaskScope scope(Game().scheduler);
        const BaseProduct* product = &Product(id);
        scope.Run(
            [](ShoppingService* shop, const BaseProduct* chosen, std::optional<PurchaseResult>* answer) -> Task<> {
                answer->emplace(co_await shop->RequestPurchaseAsync(chosen));
            }(&Shop(), product, &result));
        // Dereferenced below, so the wait must have ended with a value; it is given a limit of 60.
        driver.Until([&] { return result.has_value(); }, 60);
        return *result;
    }
    bool Owns(const std::string& item) { return driver.Resolve<BaseUserProfileModel>().HasItem(item); }
    void Restart() {
        driver.Quit();
        StartColony();
        UntilLoaded();
    }
};

}  // namespace tests
