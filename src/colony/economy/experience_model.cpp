/*
 * Keeps the colony's level and experience in the save entry of the open location, and works out
 * what the next level needs. Load must come first, since it sets the record from which Open takes
 * entries. The two multipliers are saved as running products, so a level gained costs one
 * multiplication each instead of a power.
 */
#include "colony/economy/experience_model.h"

#include "colony/economy/base_upgrade.h"
#include "core/saves/data_container.h"

namespace colony {

void ExperienceLocalData::Describe(Archive& archive) {
    archive.Field("Level", Level);
    archive.Field("Expirience", Expirience);
    archive.Field("ExpGainMultiplier", ExpGainMultiplier);
    archive.Field("ExpForLevelMultiplier", ExpForLevelMultiplier);
}

void ExperienceModel::Describe(Archive& archive) {
    archive.Field("expForLevelMultiplier", expForLevelMultiplier);
    archive.Field("expGainMultiplier", expGainMultiplier);
    archive.Field("expForLevel", expForLevel);
    archive.Field("expPerUpgrade", expPerUpgrade);
    archive.Field("gemCost", gemCost);
    archive.Field("gemMultiplier", gemMultiplier);
    archive.Field("adsMultiplier", adsMultiplier);
    archive.Field("freeMultiplier", freeMultiplier);
    archive.Field("noThanksDelay", noThanksDelay);
}

void ExperienceModel::Load(DataContainer& dataContainer) {
    save = &dataContainer.GetData<ExperienceSaveData>();
    Open(save->LastLocationID);
}

void ExperienceModel::ChangeResourceContainer(const std::string& location) {
    Open(location);
    OnProgressChange();
}

void ExperienceModel::Open(const std::string& id) {
    saveData = &save->GetSave(id);
    // Raised before the multipliers are filled in, because the level is their exponent.
    saveData->Level = std::max(saveData->Level, 1);
    UpdateSaveData();
    SetLevelData();
}

void ExperienceModel::UpdateSaveData() {
    // A zero gain stands for both products being unfilled. At level 3 a gain factor of 1.5 then
    // gives 1.5 * 1.5 * 1.5 = 3.375.
    if (saveData->ExpGainMultiplier != 0) return;
    saveData->ExpGainMultiplier = Accumulated(expGainMultiplier, saveData->Level);
    saveData->ExpForLevelMultiplier = Accumulated(expForLevelMultiplier, saveData->Level);
}

void ExperienceModel::AddExp() {
    saveData->Expirience += expPerUpgrade * saveData->ExpGainMultiplier;
    if (saveData->Expirience >= nextLevelExp) {
        // What is left over is kept: 130 towards a level of 100 leaves 30. The old threshold is
        // needed here, so SetLevelData comes later.
        saveData->Expirience -= nextLevelExp;
        saveData->Level = NextCount(saveData->Level);
        saveData->ExpGainMultiplier *= expGainMultiplier;
        saveData->ExpForLevelMultiplier *= expForLevelMultiplier;
        SetLevelData();
        OnLevelUp();
    }
    OnProgressChange();
}

}  // namespace colony
