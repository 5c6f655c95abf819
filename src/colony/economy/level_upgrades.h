#pragma once

#include "colony/economy/level_upgrade.h"
#include "colony/resources/location_save_data.h"

namespace colony {

struct FoodLocalData : UpgradeLocalData {
    /// Granted by the shop.
    float Multiplier = 1;

    void Describe(Archive& archive);
};

/// Food for each tap.
class TapFoodModel : public LevelUpgrade {
public:
    struct FoodSaveData : LocationSaveData<FoodLocalData> {};

    TapFoodModel() : LevelUpgrade("TapFood", "Food") {}
    void Load(DataContainer& dataContainer, GameResourceProvider& provider);

    SuperNumber FoodValue() const { return currentValue; }
    /// With the food multipliers, which `NextFoodValue` leaves out.
    SuperNumber FoodMultiplied() const;
    SuperNumber NextFoodValue() const { return nextValue; }
    void SetMultiplier(float multiplier) { SetFactor(Entry().Multiplier, multiplier); }

private:
    FoodLocalData& Entry() const { return static_cast<FoodLocalData&>(*data); }
    SuperNumber WithExtraFactors(SuperNumber value) const override { return value * Entry().Multiplier; }

    GameResourceProvider* resourceProvider = nullptr;
};

struct AntPowerLocalData : UpgradeLocalData {
    /// The bonus of the completed locations.
    float PermanentMultiplier = 1;

    void Describe(Archive& archive);
};

struct AntPowerSaveData : LocationSaveData<AntPowerLocalData> {};

/// Food for each piece that an ant brings home.
class AntPowerModel : public LevelUpgrade {
public:
    AntPowerModel() : LevelUpgrade("AntPower", "Power") {}
    void Load(DataContainer& dataContainer, GameResourceProvider& provider);

    SuperNumber Power() const { return currentValue; }
    /// These two are with the food multipliers.
    SuperNumber PowerMultiplied() const;
    SuperNumber NextPower() const;

    void SetLocalMultiplier(float multiplier) { SetFactor(Entry().PermanentMultiplier, multiplier); }
    void SetBoosterMultiplier(float multiplier) { SetFactor(boosterMultiplier, multiplier); }
    /// Replaces the factor: the shop passes its running total.
    void AddInAppMultiplier(float multiplier) { SetFactor(inAppMultiplier, multiplier); }
    /// Takes effect with the `AddInAppMultiplier` that must follow.
    void ResetInAppMultiplier() { inAppMultiplier = 1; }
    float InAppMultiplier() const { return inAppMultiplier; }

private:
    AntPowerLocalData& Entry() const { return static_cast<AntPowerLocalData&>(*data); }
    SuperNumber WithExtraFactors(SuperNumber value) const override {
        return value * Entry().PermanentMultiplier * boosterMultiplier * inAppMultiplier;
    }

    GameResourceProvider* resourceProvider = nullptr;
    float boosterMultiplier = 1;
    float inAppMultiplier = 1;
};

struct RefillSpeedLocalData : UpgradeLocalData {
    void Describe(Archive& archive);
};

struct RefillSpeedSaveData : LocationSaveData<RefillSpeedLocalData> {};

/// Refill gained each second.
class RefillSpeedModel : public LevelUpgrade {
public:
    RefillSpeedModel() : LevelUpgrade("RefillSpeed", "Speed") {}
    void Load(DataContainer& dataContainer);

    SuperNumber Speed() const { return currentValue; }
    SuperNumber NextSpeed() const { return nextValue; }
};

struct RefillLimitLocalData : UpgradeLocalData {
    void Describe(Archive& archive);
};

struct RefillLimitSaveData : LocationSaveData<RefillLimitLocalData> {};

/// The most refill that the colony holds.
class RefillLimitModel : public LevelUpgrade {
public:
    RefillLimitModel() : LevelUpgrade("RefillLimit", "Limit") {}
    void Load(DataContainer& dataContainer);

    SuperNumber Limit() const { return currentValue; }
    SuperNumber NextLimit() const { return nextValue; }
};

}  // namespace colony
