/*
 * Tracks the progress towards new ants: each LevelUp adds a part, and a full set of parts becomes
 * an ant. Open binds a location's save entry, mends and fills it, and SetLevel derives price,
 * cooldown and part count from its running products. Load must come before the other calls that
 * use the record, since it sets the save container and the base cost. Price and cooldown follow
 * the level, while the number of parts follows the ants.
 */
#include "colony/economy/grow_ant_model.h"

#include "core/saves/data_container.h"

namespace colony {

namespace {

constexpr std::string_view RemotePrefix = "GrowAnt";

// Bounds a running product, so that repeated multiplication cannot carry it to infinity. The clamp
// works on the double, before the value is narrowed to a float.
float Capped(double factor) {
    constexpr double LargestFactor = 1000;
    return static_cast<float>(std::clamp(factor, 0.0, LargestFactor));
}

}  // namespace

void AntGrowLocalData::Describe(Archive& archive) {
    archive.Field("IsFree", IsFree);
    archive.Field("Level", Level);
    archive.Field("Parts", Parts);
    archive.Field("Ants", Ants);
    archive.Field("CostMultiplier", CostMultiplier);
    archive.Field("ClickMultiplier", ClickMultiplier);
    archive.Field("StageMultiplier", StageMultiplier);
}

void GrowAntModel::Describe(Archive& archive) {
    DescribeCost(archive, RemotePrefix);
    Setting(archive, RemotePrefix, "baseStageCount", baseStageCount);
    Setting(archive, RemotePrefix, "stageMultiplier", stageMultiplier, RemoteRange::Positive());
    Setting(archive, RemotePrefix, "clickCooldown", clickCooldown);
    Setting(archive, RemotePrefix, "cooldownMultiplier", cooldownMultiplier, RemoteRange::Positive());
    // Setting would build the key from the field's name, as "GrowAnt_maxCount", so this key is
    // written out.
    archive.Remote("maxCount", maxCount, "GrowAnt_maxGrowPartCount");
    Setting(archive, RemotePrefix, "maxCooldown", maxCooldown);
}

void GrowAntModel::Load(DataContainer& dataContainer) {
    saveContainer = &dataContainer.GetData<AntGrowSaveData>();
    LoadBaseCost();
    Open(saveContainer->LastLocationID);
}

void GrowAntModel::LoadData(const std::string& id) {
    Open(id);
    OnDataChange();
}

void GrowAntModel::Open(const std::string& id) {
    data = &saveContainer->GetSave(id);
    // Only a damaged record counts below zero, and it would never complete an ant.
    data->Parts = std::max(data->Parts, 0);
    data->Ants = std::max(data->Ants, 0);
    UpdateSaveData();
    SetLevel(data->Level);
}

void GrowAntModel::UpdateSaveData() {
    // A zero cost product stands for all three being unfilled. At level 4 with 2 ants, a cooldown
    // factor of 1.1 gives 1.4641 and a stage factor of 1.5 gives 2.25.
    if (data->CostMultiplier != 0) return;
    data->CostMultiplier = Accumulated(costMultiplier, data->Level);
    data->ClickMultiplier = Capped(std::pow(cooldownMultiplier, data->Level));
    data->StageMultiplier = Capped(std::pow(stageMultiplier, data->Ants));
}

// Uses the saved products as they are, so they must already match the new level.
void GrowAntModel::SetLevel(int index) {
    data->Level = index;
    currentCost = baseCost * data->CostMultiplier;
    currentCooldown = std::min(clickCooldown * data->ClickMultiplier, maxCooldown);
    // A half goes to the even neighbour.
    const double parts = std::nearbyint(data->StageMultiplier * static_cast<float>(baseStageCount));
    // Bounded while still a double, since a large product might not fit an int. A base of 5 and a
    // product of 2.25 make 11.25, which rounds to 11 parts unless maxCount is lower.
    totalPartCount = static_cast<int>(std::min<double>(maxCount, std::max(parts, 0.0)));
}

void GrowAntModel::SetFree(bool isFree) {
    data->IsFree = isFree;
    OnDataChange();
}

void GrowAntModel::LevelUp() {
    data->Parts = NextCount(data->Parts);
    // Parts come from the save but the total from settings, so a saved count may already lie above
    // the total.
    if (data->Parts >= totalPartCount) {
        data->Parts = 0;
        data->Ants = NextCount(data->Ants);
        data->StageMultiplier = Capped(data->StageMultiplier * stageMultiplier);
        // Raised for a completed ant, not for each level; OnDataChange below covers both.
        OnLevelUp();
    }
    data->CostMultiplier *= costMultiplier;
    data->ClickMultiplier = Capped(data->ClickMultiplier * cooldownMultiplier);
    SetLevel(NextCount(data->Level));
    OnDataChange();
}

}  // namespace colony
