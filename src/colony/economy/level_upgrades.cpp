/*
 * Ties the four upgrades to their save records and fixes the names under which their entries are
 * stored. Each Load hands its record to LoadFrom, which opens the location used last. The two
 * models that pay food also keep the resource provider, which must outlive them because their
 * multiplied figures go through it.
 */
#include "colony/economy/level_upgrades.h"

#include "colony/resources/game_resource_provider.h"
#include "core/saves/data_container.h"

namespace colony {

void FoodLocalData::Describe(Archive& archive) {
    archive.Field("Level", Level);
    archive.Field("Multiplier", Multiplier);
    archive.Field("FreeClicks", FreeClicks);
    // The shared value product is stored as FoodMultiplier, apart from the shop's Multiplier.
    // These names are part of the save format.
    DescribeFactors(archive, "FoodMultiplier");
}

void TapFoodModel::Load(DataContainer& dataContainer, GameResourceProvider& provider) {
    resourceProvider = &provider;
    LoadFrom(dataContainer.GetData<FoodSaveData>());
}

// Worked out at each call, so a change in the food factors shows without deriving the level again.
// A current value of 50 with double food and no further factor gives 100.
SuperNumber TapFoodModel::FoodMultiplied() const {
    return resourceProvider->ApplyFoodMultiplier(currentValue);
}

void AntPowerLocalData::Describe(Archive& archive) {
    archive.Field("Level", Level);
    archive.Field("FreeClicks", FreeClicks);
    archive.Field("PermanentMultiplier", PermanentMultiplier);
    DescribeFactors(archive, "PowerMultiplier");
}

void AntPowerModel::Load(DataContainer& dataContainer, GameResourceProvider& provider) {
    resourceProvider = &provider;
    LoadFrom(dataContainer.GetData<AntPowerSaveData>());
}

SuperNumber AntPowerModel::PowerMultiplied() const {
    return resourceProvider->ApplyFoodMultiplier(currentValue);
}

// The next value already contains the permanent, booster and shop factors, since it is derived
// from the current one; only the food factors are still to be applied.
SuperNumber AntPowerModel::NextPower() const {
    return resourceProvider->ApplyFoodMultiplier(nextValue);
}

void RefillSpeedLocalData::Describe(Archive& archive) {
    archive.Field("Level", Level);
    archive.Field("FreeClicks", FreeClicks);
    DescribeFactors(archive, "SpeedMultiplier");
}

void RefillSpeedModel::Load(DataContainer& dataContainer) {
    LoadFrom(dataContainer.GetData<RefillSpeedSaveData>());
}

void RefillLimitLocalData::Describe(Archive& archive) {
    archive.Field("Level", Level);
    archive.Field("FreeClicks", FreeClicks);
    DescribeFactors(archive, "LimitMultiplier");
}

void RefillLimitModel::Load(DataContainer& dataContainer) {
    LoadFrom(dataContainer.GetData<RefillLimitSaveData>());
}

}  // namespace colony
