#pragma once

#include "core/numbers/super_number.h"
#include "core/saves/saveable_base.h"
#include "core/shared_enums.h"
#include "shop/fwd.h"

namespace battle {
class BattleCurrencyProgressModel;
class PlayerUpgradeProgressModel;
}  // namespace battle

namespace shop {

/// The bought ant-power multiplier: 1 plus the sum of (multiplier - 1) of every ant-power product.
struct PurchasesSaveData : SaveableBase {
    float PowerMultiplier = 1;

    void Describe(Archive& archive) override { archive.Field("PowerMultiplier", PowerMultiplier); }
};

/// The one place where a purchase changes the game: gems and food, owned items, skins, the bought multipliers,
/// offline time, sugar and its income, the speed booster and the ad switches. Products call it from their grant. One
/// for the interface's scene, made at start, when it also restores the bought ant-power multiplier.
class PurchaseController {
public:
    PurchaseController(DataContainer& dataContainer, BaseUserProfileModel& userProfileModel,
                       CustomAdsService& adsService, GameResourceProvider& resourceProvider, AntModel& antModel,
                       BoosterModelContainer& boosters, EconomyModelContainer& economyModelContainer,
                       RewardedStageManager& stageManager, AntWorldController& world, SkinsModel& skinsModel,
                       battle::BattleCurrencyProgressModel& battleCurrency,
                       battle::PlayerUpgradeProgressModel& armyUpgrades, StarterPackModel& starterPack, Log& log);

    /// Each of these saves every record.
    void AddGems(double amount);
    void AddItem(const std::string& itemId, bool isUnique);
    /// Adds them all, then saves once.
    void AddItems(std::initializer_list<std::string> itemIds);
    void AddRewardedGems();
    double GetRewardedGemsCount() const;
    void AddPermanentDna();
    /// Also marks `itemId` owned, in the same save.
    void AddPowerMultiplier(float multiplier, const std::string& itemId);

    void AddFood(SuperNumber amount);
    /// The dearest upgrade cost times the multiplier.
    void AddFood(float foodMultiplier);
    /// What a food product gives now: the dearest upgrade cost times its `N`, with the food multipliers.
    SuperNumber FoodOf(const BaseProduct& product) const;
    /// The income multiplier applies on top.
    void AddSugar(SuperNumber amount);
    /// What a sugar product gives before the income multiplier: the dearest army upgrade times its multiplier.
    SuperNumber SugarOf(const BaseProduct& product) const;
    /// What the player receives of it.
    SuperNumber SugarForShop(const BaseProduct& product) const;
    void AddSpeedBooster(float seconds);
    void AddFoodMultiplier(float multiplier);
    void AddSkin(AntSkin skin);
    /// Dresses the colony in the last one.
    void AddSkins(const std::vector<AntSkin>& skins);
    void AddOfflineTime(float seconds);
    /// Wherever the pack was bought, its offer is over for good.
    void StarterPackPurchased();
    void NoAdsPurchased();
    void FreeRewardPurchased();
    void NoAdsFreeRewardedPurchased();
    void SpeedMultiplierPurchased(float multiplier);
    void ResetSpeed();
    void SugarMultiplierPurchased(float multiplier);
    void ResetSugarMultiplier();

    void Info(std::string_view line);
    float PowerMultiplier() const { return saveData.PowerMultiplier; }

private:
    void Save();

    DataContainer& dataContainer;
    BaseUserProfileModel& userProfileModel;
    GameResourceProvider& resourceProvider;
    EconomyModelContainer& economyModelContainer;
    RewardedStageManager& stageManager;
    CustomAdsService& adsService;
    AntModel& antModel;
    PurchasesSaveData& saveData;
    AntWorldController& world;
    SkinsModel& skinsModel;
    BoosterModelContainer& boosters;
    battle::BattleCurrencyProgressModel& battleCurrency;
    battle::PlayerUpgradeProgressModel& armyUpgrades;
    StarterPackModel& starterPack;
    Log& log;
};

}  // namespace shop
