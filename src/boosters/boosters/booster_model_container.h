#pragma once

#include "boosters/boosters/booster_models.h"
#include "boosters/boosters/free_upgrade_booster_model.h"

namespace boosters {

/// The colony's eight boosters and the limits of their scheduler, with the boosters in the order in which they are
/// offered. The shop's offer scheduler keeps its own offers and reads its limits here. One for the colony's scene.
class BoosterModelContainer {
public:
    BoosterModelContainer(AutoClickBoosterModel& autoClick, BonusFoodBoosterModel& bonusFood,
                          BonusGemsBoosterModel& bonusGems, FullRefillBoosterModel& fullRefill,
                          FreeGrowBoosterModel& freeGrow, AntSpeedBoosterModel& antSpeed,
                          FreeUpgradeBoosterModel& freeUpgrade, AntPowerBoosterModel& antPower)
        : autoClickModel(autoClick),
          bonusFoodModel(bonusFood),
          bonusGemsModel(bonusGems),
          fullRefillModel(fullRefill),
          freeGrowModel(freeGrow),
          antSpeedModel(antSpeed),
          freeUpgradeModel(freeUpgrade),
          antPowerModel(antPower) {}

    void Describe(Archive& archive);
    /// Loads every booster's save and orders them.
    void Construct(DataContainer& dataContainer, GameResourceProvider& resourceProvider, EconomyModelContainer& economy,
                   CustomAdsService& adsService);

    int MinAntCountForBoosters() const { return minAntCountForBoosters; }
    int MaxBoosterCount() const { return maxBoosterCount; }
    float Cooldown() const { return cooldown; }
    int MinAntCountForOffers() const { return minAntCountForOffers; }
    int MaxOfferCount() const { return maxOfferCount; }

    AutoClickBoosterModel& AutoClickModel() const { return autoClickModel; }
    BonusFoodBoosterModel& BonusFoodModel() const { return bonusFoodModel; }
    BonusGemsBoosterModel& BonusGemsModel() const { return bonusGemsModel; }
    FullRefillBoosterModel& FullRefillModel() const { return fullRefillModel; }
    FreeGrowBoosterModel& FreeGrowModel() const { return freeGrowModel; }
    AntSpeedBoosterModel& AntSpeedModel() const { return antSpeedModel; }
    FreeUpgradeBoosterModel& FreeUpgradeModel() const { return freeUpgradeModel; }
    AntPowerBoosterModel& AntPowerModel() const { return antPowerModel; }
    /// Highest priority first; equal ones in the order above.
    const std::vector<BaseBooster*>& Boosters() const { return boosters; }

private:
    int minAntCountForBoosters = 0;
    int maxBoosterCount = 0;
    float cooldown = 0;
    int minAntCountForOffers = 0;
    int maxOfferCount = 0;

    AutoClickBoosterModel& autoClickModel;
    BonusFoodBoosterModel& bonusFoodModel;
    BonusGemsBoosterModel& bonusGemsModel;
    FullRefillBoosterModel& fullRefillModel;
    FreeGrowBoosterModel& freeGrowModel;
    AntSpeedBoosterModel& antSpeedModel;
    FreeUpgradeBoosterModel& freeUpgradeModel;
    AntPowerBoosterModel& antPowerModel;
    std::vector<BaseBooster*> boosters;
};

}  // namespace boosters
