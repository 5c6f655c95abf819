/*
 * Reads the authored products and turns a bought one into calls on PurchaseController. One class
 * serves every kind: Describe names all the fields, CheckFieldsOfKind holds an authored product to
 * those of its kind, and ProcessPurchase picks the grants by kind. ProductCatalogue owns the
 * products and hands out pointers into its list, which PopupProvider and SaleModel keep, so the
 * list must stay as it is while they live.
 */
#include "shop/products/product.h"

#include "engine/assets/archive.h"
#include "shop/purchase/purchase_controller.h"

namespace shop {

namespace {

/// The fields that a kind reads besides those every product has: the ones it needs, then the ones it may have.
struct KindFields {
    ProductKind kind;
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
};

// Built at the first call and shared from then on. A field added to a row also belongs in
// KindSpecificFields, or it would go unnoticed on products of other kinds.
const std::vector<KindFields>& FieldsOfKinds() {
    static const std::vector<KindFields> table = {
        {ProductKind::Gems, {"count"}, {}},
        {ProductKind::GemsRewarded, {"stages"}, {}},
        {ProductKind::StarterPack, {"gems", "foodMultiplier", "boosterTime"}, {}},
        {ProductKind::Food, {"gemPrice"}, {"nValue", "nNotation", "amount", "isRewarded"}},
        {ProductKind::Sugar, {"gemPrice", "multiplier"}, {"amount", "isRewarded"}},
        {ProductKind::FoodMultiplier, {"multiplier"}, {}},
        {ProductKind::PowerMultiplier, {"multiplier"}, {}},
        {ProductKind::SpeedMultiplier, {"multiplier"}, {}},
        {ProductKind::SugarMultiplier, {"multiplier"}, {}},
        {ProductKind::Skin, {"skin"}, {}},
        {ProductKind::SkinPack, {"skins"}, {}},
        {ProductKind::OfflineTime, {"offlineHours"}, {}},
        {ProductKind::PermanentDna, {}, {}},
        {ProductKind::NoAds, {}, {}},
        {ProductKind::FreeReward, {}, {}},
        {ProductKind::NoAdsFreeReward, {"noAdsId", "freeRewardId", "buyTogetherId"}, {"isDiscounted"}},
    };
    return table;
}

/// Every field that only some kinds read.
constexpr std::array<std::string_view, 18> KindSpecificFields = {
    "count",  "stages",       "gems",    "foodMultiplier", "boosterTime",   "gemPrice",
    "nValue", "nNotation",    "amount",  "isRewarded",     "multiplier",    "skin",
    "skins",  "offlineHours", "noAdsId", "freeRewardId",   "buyTogetherId", "isDiscounted"};

/// An authored product gives what its kind needs, and nothing that only other kinds read: that would be ignored.
void CheckFieldsOfKind(const Archive& archive, ProductKind kind, const std::string& id) {
    // A new kind needs its row in the table before a product of that kind is read, because the
    // search result is dereferenced directly.
    const KindFields& fields = *std::ranges::find(FieldsOfKinds(), kind, &KindFields::kind);
    for (const std::string_view field : KindSpecificFields) {
        // For Gems, "count" is found once among the required fields and fits; "gems" is found in
        // neither list, so a Gems product that has it is rejected.
        const bool fits = std::ranges::count(fields.required, field) + std::ranges::count(fields.optional, field) > 0;
        if (archive.Has(field) && !fits)
            archive.Reject(fmt::format("product \"{}\" has \"{}\", which its kind does not read", id, field));
    }
    for (const std::string_view field : fields.required) {
        // Only presence is tested, not the value: a "count" of 0 passes here.
        if (!archive.Has(field))
            archive.Reject(fmt::format("product \"{}\" lacks \"{}\", which its kind needs", id, field));
    }
}

}  // namespace

void RewardedStage::Describe(Archive& archive) {
    archive.Field("gemsAmount", gemsAmount);
    archive.Field("cooldownTimer", cooldownTimer);
}

void BaseProduct::Describe(Archive& archive) {
    archive.Field("kind", kind);
    archive.Field("name", name);
    archive.Field("id", id);
    archive.Field("image", image);
    archive.Field("activeImage", activeImage);
    // Two keys are easily confused: "price" fills priceTerm, the text shown to the player, while
    // "gemPrice" below fills the member called price.
    archive.Field("price", priceTerm);
    archive.Field("count", count);
    archive.Field("gems", gems);
    archive.Field("foodMultiplier", foodMultiplier);
    archive.Field("boosterTime", boosterTime);
    archive.Field("amount", amount);
    archive.Field("gemPrice", price);
    archive.Field("isRewarded", isRewarded);
    archive.Field("nValue", nValue);
    archive.Field("nNotation", nNotation);
    archive.Field("multiplier", multiplier);
    archive.Field("skin", skin);
    archive.Field("skins", skins);
    archive.Field("offlineHours", offlineHours);
    archive.Field("noAdsId", noAdsId);
    archive.Field("freeRewardId", freeRewardId);
    archive.Field("buyTogetherId", buyTogetherId);
    archive.Field("isDiscounted", isDiscounted);
    archive.Field("stages", stages);
    // Stands last because it needs the kind and id read above. Writing, and reading from a save,
    // skip the check.
    if (archive.IsReading() && !archive.IsSave()) CheckFieldsOfKind(archive, kind, id);
}

// A consumable can be bought again and again, a non-consumable once. StarterPack counts as
// consumable here, although its purchase also records an item. A new kind falls under the default
// and becomes non-consumable unless it is listed.
ProductType BaseProduct::Type() const {
    switch (kind) {
        case ProductKind::Gems:
        case ProductKind::GemsRewarded:
        case ProductKind::StarterPack:
        case ProductKind::Food:
        case ProductKind::Sugar:
            return ProductType::Consumable;
        default:
            return ProductType::NonConsumable;
    }
}

// GemsRewarded needs no flag. For the rest both conditions must hold, and the field table allows
// "isRewarded" only on Food and Sugar.
bool BaseProduct::IsRewarded() const {
    if (kind == ProductKind::GemsRewarded) return true;
    return IsLocal() && isRewarded;
}

// The calls return nothing; `return` in front of one merely leaves the switch. A new kind needs
// its own case, as there is no default to grant anything.
void BaseProduct::ProcessPurchase(PurchaseController& controller) const {
    // Every grant is applied before the item that marks it owned is saved: a kill in between must not leave a product
    // owned without its effect, which could then never be bought again.
    switch (kind) {
        case ProductKind::Gems:
            // A gem pack grants its "count", the starter pack its "gems": the two fields are not
            // interchangeable, and the table rejects one in place of the other.
            return controller.AddGems(Count());
        case ProductKind::GemsRewarded:
            // No amount is passed, so the controller has to find out for itself what this reward
            // is worth.
            return controller.AddRewardedGems();
        case ProductKind::StarterPack:
            controller.AddFood(foodMultiplier);
            controller.AddSpeedBooster(boosterTime);
            controller.AddGems(gems);
            controller.StarterPackPurchased();
            return controller.AddItem(id, true);
        case ProductKind::Food:
            // The controller works out the amount from this product at the moment of purchase, and
            // does the same for sugar below.
            return controller.AddFood(controller.FoodOf(*this));
        case ProductKind::Sugar:
            return controller.AddSugar(controller.SugarOf(*this));
        case ProductKind::FoodMultiplier:
            controller.AddFoodMultiplier(multiplier);
            controller.AddItem(id, true);
            return controller.Info("Food tap multiplier applied");
        case ProductKind::PowerMultiplier:
            // Unlike the other multipliers, this one hands its id over together with the value and
            // makes no AddItem call of its own.
            return controller.AddPowerMultiplier(multiplier, id);
        case ProductKind::SpeedMultiplier:
            controller.SpeedMultiplierPurchased(multiplier);
            controller.AddItem(id, true);
            return controller.Info("Speed Multiplier Purchased");
        case ProductKind::SugarMultiplier:
            controller.SugarMultiplierPurchased(multiplier);
            controller.AddItem(id, true);
            return controller.Info("Sugar Multiplier Purchased");
        case ProductKind::Skin:
            controller.AddSkin(skin);
            return controller.AddItem(id, true);
        case ProductKind::SkinPack:
            controller.AddSkins(skins);
            return controller.AddItem(id, true);
        case ProductKind::OfflineTime:
            controller.AddOfflineTime(ExtraSeconds());
            controller.AddItem(id, true);
            return controller.Info("Offline Time Product applied");
        case ProductKind::PermanentDna:
            controller.AddPermanentDna();
            controller.AddItem(id, true);
            return controller.Info("Permanent dna applied");
        case ProductKind::NoAds:
            controller.NoAdsPurchased();
            controller.AddItem(id, true);
            return controller.Info("No Ads Purchased");
        case ProductKind::FreeReward:
            controller.FreeRewardPurchased();
            controller.AddItem(id, true);
            return controller.Info("Free Reward Purchased");
        case ProductKind::NoAdsFreeReward:
            controller.NoAdsFreeRewardedPurchased();
            // Four ids go in one call: its own and the three that the pack names. The table
            // requires those three for this kind, so a pack that lacks one is reported when it is
            // read, not when it is sold.
            controller.AddItems({id, buyTogetherId, noAdsId, freeRewardId});
            return controller.Info("NoAds + Free Reward Purchased");
    }
}

void ProductCatalogue::Describe(Archive& archive) {
    archive.Field("products", products);
}

// Searches in list order, so the first of two products with the same id wins. An unknown id gives
// null, which callers such as NoAdsPack test for.
const BaseProduct* ProductCatalogue::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(products, [id](const BaseProduct& each) { return each.Id() == id; });
    return found == products.end() ? nullptr : &*found;
}

const BaseProduct* ProductCatalogue::FirstOf(ProductKind kind) const {
    const auto found = std::ranges::find_if(products, [kind](const BaseProduct& each) { return each.Kind() == kind; });
    return found == products.end() ? nullptr : &*found;
}

// Keeps the list's order, and PopupProvider::ChoosePacks depends on it: of two packs with equal
// counts it takes the earlier as closest and the later as biggest. With no product of the kind the
// result is empty, which PopupProvider's constructor refuses for gem packs.
std::vector<const BaseProduct*> ProductCatalogue::AllOf(ProductKind kind) const {
    std::vector<const BaseProduct*> found;
    for (const BaseProduct& each : products) {
        // Points at the catalogue's own element, not at a copy, so the pointer is the same one
        // that Find gives for it when its id is unique.
        if (each.Kind() == kind) found.push_back(&each);
    }
    return found;
}

}  // namespace shop
