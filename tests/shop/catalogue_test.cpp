/*
 * Checks that a product catalogue read from JSON takes only the fields that belong to each kind of
 * product, and that a refusal names both the product and the field.
 */
#include "engine/assets/archive.h"
#include "shop/products/product.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using shop::ProductCatalogue;

// The text goes between the list brackets unchanged, so several products can be passed at once
// with commas between them.
std::string CatalogueOf(const std::string& product) {
    return R"({"products": [)" + product + "]}";
}

TEST(Catalogue, AProductWhoseFieldsDoNotFitItsKindIsRefusedWithItsId) {
    const std::pair<std::string, std::string> cases[] = {
        // A skin given as a list, which only a pack reads: it would grant the default skin.
        {R"({"kind": "Skin", "id": "skin_x", "skins": ["Bee"]})", R"("skin_x" has "skins")"},
        {R"({"kind": "Gems", "id": "gems_x", "count": 5, "multiplier": 2})", R"("gems_x" has "multiplier")"},
        {R"({"kind": "Gems", "id": "gems_y"})", R"("gems_y" lacks "count")"},
        {R"({"kind": "NoAds", "id": "noads_x", "isDiscounted": true})", R"("noads_x" has "isDiscounted")"},
        {R"({"kind": "StarterPack", "id": "pack_x", "gems": 1, "foodMultiplier": 1})",
         R"("pack_x" lacks "boosterTime")"},
    };
    for (const auto& [product, message] : cases) {
        ProductCatalogue catalogue;
        // The read is wrapped in a lambda so that the matcher can run it and examine the failure.
        // Each case has a new catalogue, so no earlier product can affect it.
        EXPECT_THAT([&] { ReadJson(CatalogueOf(product), catalogue); }, FailsWith(message)) << product;
    }
}

TEST(Catalogue, EachKindTakesItsOwnFields) {
    ProductCatalogue catalogue;
    ReadJson(CatalogueOf(R"({"kind": "Food", "id": "food_x", "gemPrice": 20, "nValue": 5, "amount": 100},
                            {"kind": "SkinPack", "id": "pack_y", "skins": ["Bee", "Mantis"]},
                            {"kind": "PermanentDna", "id": "dna_x"})"),
             catalogue);
    ASSERT_EQ(catalogue.Products().size(), 3u);
    // For food the price is its gemPrice, not its amount.
    EXPECT_FLOAT_EQ(catalogue.Find("food_x")->Price(), 20);
    EXPECT_EQ(catalogue.Find("pack_y")->Skins().size(), 2u);
}

}  // namespace
}  // namespace tests
