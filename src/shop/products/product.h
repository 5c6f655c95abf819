#pragma once

#include "core/numbers/super_number.h"
#include "core/shared_enums.h"
#include "shop/fwd.h"

namespace shop {

/// Consumables may be bought any number of times and are never owned; a non-consumable is owned while the profile
/// holds an item with its id.
enum class ProductType { Consumable = 0, NonConsumable = 1 };

/// What a product grants. Each kind reads its own fields of `BaseProduct`.
enum class ProductKind {
    Gems,
    GemsRewarded,
    StarterPack,
    Food,
    Sugar,
    FoodMultiplier,
    PowerMultiplier,
    SpeedMultiplier,
    SugarMultiplier,
    Skin,
    SkinPack,
    OfflineTime,
    PermanentDna,
    NoAds,
    FreeReward,
    NoAdsFreeReward,
};

/// One stage of the rewarded gems ladder: what it pays, and how long it waits before it can be taken.
struct RewardedStage {
    float gemsAmount = 0;
    float cooldownTimer = 0;

    void Describe(Archive& archive);
};

/// One entry of the catalogue. Its kind decides how it is paid for and what it grants; the fields that a kind does not
/// use stay at their defaults. Owned by the catalogue for the whole run.
class BaseProduct {
public:
    void Describe(Archive& archive);

    ProductKind Kind() const { return kind; }
    const std::string& Name() const { return name; }
    const std::string& Id() const { return id; }
    /// Sprite keys: the icon, and for a non-consumable the one shown once it is owned.
    const std::string& Image() const { return image; }
    const std::string& ActiveImage() const { return activeImage.empty() ? image : activeImage; }
    /// The localisation term of the price as the player reads it.
    const std::string& PriceTerm() const { return priceTerm; }

    ProductType Type() const;
    /// Paid by a rewarded video.
    bool IsRewarded() const;
    /// Priced in gems: paid in gems whatever `IsRewarded` says.
    bool IsLocal() const { return kind == ProductKind::Food || kind == ProductKind::Sugar; }
    /// Grants it. Nothing is paid here.
    void ProcessPurchase(PurchaseController& controller) const;

    /// A consumable's count: the gems of a gem pack.
    double Count() const { return count; }
    int Gems() const { return gems; }
    float FoodMultiplier() const { return foodMultiplier; }
    float BoosterTime() const { return boosterTime; }
    /// The gem price of a food product.
    float Price() const { return price; }
    float Amount() const { return amount; }
    /// The multiple of the dearest upgrade cost that a food product gives; a sugar product's is its `Multiplier`.
    SuperNumber N() const { return SuperNumber(nValue, nNotation); }
    float Multiplier() const { return multiplier; }
    AntSkin Skin() const { return skin; }
    const std::vector<AntSkin>& Skins() const { return skins; }
    float ExtraSeconds() const { return offlineHours * 3600; }
    bool IsDiscounted() const { return isDiscounted; }
    const std::vector<RewardedStage>& Stages() const { return stages; }

private:
    ProductKind kind = ProductKind::Gems;
    std::string name;
    std::string id;
    std::string image;
    std::string activeImage;
    std::string priceTerm;
    double count = 0;
    int gems = 0;
    float foodMultiplier = 0;
    float boosterTime = 0;
    float amount = 0;
    float price = 0;
    bool isRewarded = false;
    float nValue = 1;
    int nNotation = 0;
    float multiplier = 1;
    AntSkin skin = AntSkin::Default;
    std::vector<AntSkin> skins;
    float offlineHours = 0;
    std::string noAdsId;
    std::string freeRewardId;
    std::string buyTogetherId;
    bool isDiscounted = false;
    std::vector<RewardedStage> stages;
};

/// The shop's products, read from its settings file. One for the whole run, read only.
class ProductCatalogue {
public:
    void Describe(Archive& archive);

    const std::vector<BaseProduct>& Products() const { return products; }
    /// Null if there is none.
    const BaseProduct* Find(std::string_view id) const;
    const BaseProduct* FirstOf(ProductKind kind) const;
    std::vector<const BaseProduct*> AllOf(ProductKind kind) const;

private:
    std::vector<BaseProduct> products;
};

}  // namespace shop
