#include "shop/products/product.h"

#include "engine/assets/archive.h"
#include "shop/purchase/purchase_controller.h"

namespace shop {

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
}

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

bool BaseProduct::IsRewarded() const {
    if (kind == ProductKind::GemsRewarded) return true;
    return IsLocal() && isRewarded;
}

void BaseProduct::ProcessPurchase(PurchaseController& controller) const {
    // Every grant is applied before the item that marks it owned is saved: a kill in between must not leave a product
    // owned without its effect, which could then never be bought again.
    switch (kind) {
        case ProductKind::Gems:
            return controller.AddGems(Count());
        case ProductKind::GemsRewarded:
            return controller.AddRewardedGems();
        case ProductKind::StarterPack:
            controller.AddFood(foodMultiplier);
            controller.AddSpeedBooster(boosterTime);
            controller.AddGems(gems);
            return controller.AddItem(id, true);
        case ProductKind::Food:
            return controller.AddFood(controller.FoodOf(*this));
        case ProductKind::Sugar:
            return controller.AddSugar(controller.SugarOf(*this));
        case ProductKind::FoodMultiplier:
            controller.AddFoodMultiplier(multiplier);
            controller.AddItem(id, true);
            return controller.Info("Food tap multiplier applied");
        case ProductKind::PowerMultiplier:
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
            controller.AddItems({id, buyTogetherId, noAdsId, freeRewardId});
            return controller.Info("NoAds + Free Reward Purchased");
    }
}

void ProductCatalogue::Describe(Archive& archive) {
    archive.Field("products", products);
}

const BaseProduct* ProductCatalogue::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(products, [id](const BaseProduct& each) { return each.Id() == id; });
    return found == products.end() ? nullptr : &*found;
}

const BaseProduct* ProductCatalogue::FirstOf(ProductKind kind) const {
    const auto found = std::ranges::find_if(products, [kind](const BaseProduct& each) { return each.Kind() == kind; });
    return found == products.end() ? nullptr : &*found;
}

std::vector<const BaseProduct*> ProductCatalogue::AllOf(ProductKind kind) const {
    std::vector<const BaseProduct*> found;
    for (const BaseProduct& each : products) {
        if (each.Kind() == kind) found.push_back(&each);
    }
    return found;
}

}  // namespace shop
