#pragma once

#include "colony/resources/location_save_data.h"
#include "core/numbers/super_number.h"
#include "engine/base/event.h"

namespace colony {

struct ExperienceLocalData {
    int Level = 1;
    /// Towards the next level. Save files spell it so.
    SuperNumber Expirience;
    /// Running products. Zero while they have not been filled in.
    SuperNumber ExpGainMultiplier;
    SuperNumber ExpForLevelMultiplier;

    void Describe(Archive& archive);
};

struct ExperienceSaveData : LocationSaveData<ExperienceLocalData> {};

/// The colony's level, which every upgrade bought brings nearer, and the settings of the level-up reward.
/// The economy container owns it.
class ExperienceModel {
public:
    void Describe(Archive& archive);
    void Load(DataContainer& dataContainer);
    void ChangeResourceContainer(const std::string& location);

    /// For one upgrade. It gains one level at most; what is left over waits for the next call.
    void AddExp();
    int Level() const { return saveData->Level; }
    /// How far it is to the next level, from 0 to 1.
    float Fill() const { return (saveData->Expirience / nextLevelExp).ToFraction(); }

    /// The free reward is the highest upgrade price times `FreeMultiplier`; the other two multiply that reward.
    float FreeMultiplier() const { return freeMultiplier; }
    float AdsMultiplier() const { return adsMultiplier / freeMultiplier; }
    float GemMultiplier() const { return gemMultiplier / freeMultiplier; }
    SuperNumber GemCost() const { return gemCost; }
    float NoThanksDelay() const { return noThanksDelay; }

    Event<> OnProgressChange;
    Event<> OnLevelUp;

private:
    void Open(const std::string& id);
    void UpdateSaveData();
    void SetLevelData() { nextLevelExp = expForLevel * saveData->ExpForLevelMultiplier; }

    float expForLevelMultiplier = 1;
    float expGainMultiplier = 1;
    SuperNumber expForLevel;
    SuperNumber expPerUpgrade;
    SuperNumber gemCost;
    float gemMultiplier = 1;
    float adsMultiplier = 1;
    float freeMultiplier = 1;
    float noThanksDelay = 0;

    ExperienceSaveData* save = nullptr;
    ExperienceLocalData* saveData = nullptr;
    SuperNumber nextLevelExp;
};

class VictoryBonusModel {
public:
    void Describe(Archive& archive) { archive.Field("bonusMultiplier", bonusMultiplier); }

    float BonusMultiplier() const { return bonusMultiplier; }

private:
    float bonusMultiplier = 1;
};

}  // namespace colony
