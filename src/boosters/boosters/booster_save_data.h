#pragma once

#include "boosters/fwd.h"
#include "colony/resources/location_save_data.h"

namespace boosters {

/// The state of one booster in one location. Each booster keeps the fields it uses; instant ones have no `Duration`.
struct BoosterLocalData {
    bool IsSelected = false;
    /// The HUD slot its button holds.
    int SlotIndex = 0;
    /// Seconds left of the running effect, of the offer and of the cool-down.
    float Duration = 0;
    float OfferDuration = 0;
    float Cooldown = 0;
    /// The ant speed booster's factor while it runs.
    float Multiplier = 1;

protected:
    void DescribeTimed(Archive& archive);
    void DescribeInstant(Archive& archive);
};

struct AutoClickLocalData : BoosterLocalData {
    void Describe(Archive& archive) { DescribeTimed(archive); }
};
struct BonusFoodLocalData : BoosterLocalData {
    void Describe(Archive& archive) { DescribeInstant(archive); }
};
struct BonusGemsLocalData : BoosterLocalData {
    void Describe(Archive& archive) { DescribeInstant(archive); }
};
struct FullRefillLocalData : BoosterLocalData {
    void Describe(Archive& archive);
};
struct FreeGrowLocalData : BoosterLocalData {
    void Describe(Archive& archive) { DescribeTimed(archive); }
};
struct AntSpeedLocalData : BoosterLocalData {
    void Describe(Archive& archive);
};
struct AntPowerBoosterLocalData : BoosterLocalData {
    /// A new entry holds no slot yet.
    AntPowerBoosterLocalData() { SlotIndex = -1; }
    void Describe(Archive& archive) { DescribeTimed(archive); }
};

struct AutoClickBoosterData : LocationSaveData<AutoClickLocalData> {};
struct BonusFoodBoosterData : LocationSaveData<BonusFoodLocalData> {};
struct BonusGemsBoosterData : LocationSaveData<BonusGemsLocalData> {};
struct FullRefillBoosterData : LocationSaveData<FullRefillLocalData> {};
struct FreeGrowBoosterData : LocationSaveData<FreeGrowLocalData> {};
struct AntSpeedBoosterData : LocationSaveData<AntSpeedLocalData> {};
struct AntPowerBoosterData : LocationSaveData<AntPowerBoosterLocalData> {};

/// The free-upgrade booster's entry: it has no slot and no running time.
struct FreeUpgradeLocalData {
    bool IsSelected = false;
    /// The ad was watched and the free levels are being used.
    bool IsActivated = false;
    /// The type name of the upgrade on offer, empty for none.
    std::string Upgrade;
    float OfferDuration = 0;
    float Cooldown = 0;

    void Describe(Archive& archive);
};

struct FreeUpgradeBoosterData : LocationSaveData<FreeUpgradeLocalData> {};

/// The booster scheduler's state, the same for every location.
struct AllBoosterSaveData : SaveableBase {
    /// Seconds until it may place the next booster.
    float CooldownTimer = 0;

    void Describe(Archive& archive) override { archive.Field("CooldownTimer", CooldownTimer); }
};

}  // namespace boosters
