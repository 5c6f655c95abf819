/*
 * Keeps an upgrade's price and value as running products in the save entry of a location, and
 * derives the current figures from them. Opening a location picks the entry, fills in its products
 * if they are empty and then works out cost and value. A purchase moves the products first and
 * derives again. The settings must have been read before Begin, which turns them into the base
 * numbers.
 */
#include "colony/economy/level_upgrade.h"

namespace colony {

void LevelUpgrade::Describe(Archive& archive) {
    DescribeCost(archive, remotePrefix);
    Setting(archive, remotePrefix, fmt::format("base{}Value", valueName), baseValueMantissa);
    Setting(archive, remotePrefix, fmt::format("base{}Notation", valueName), baseValueNotation,
            SuperNumber::IsKnownNotation);
    Setting(archive, remotePrefix, fmt::format("{:c}{}Multiplier", std::tolower(valueName[0]), valueName.substr(1)),
            valueMultiplier, RemoteRange::Positive());
}

void LevelUpgrade::Begin(const std::string& id) {
    LoadBaseCost();
    baseValue = SuperNumber::ConvertToSuperNumber(baseValueMantissa, baseValueNotation);
    Open(id);
}

void LevelUpgrade::Open(const std::string& id) {
    data = &openEntry(id);
    UpdateSaveData();
    SetLevel(data->Level);
}

void LevelUpgrade::LoadData(const std::string& id) {
    Open(id);
    OnDataChange();
}

void LevelUpgrade::UpdateSaveData() {
    if (data->CostMultiplier != 0) return;
    data->CostMultiplier = Accumulated(costMultiplier, data->Level);
    data->ValueMultiplier = Accumulated(valueMultiplier, data->Level);
}

// Leaves the products alone, so the caller must already have moved them to match the index. With a
// base value of 10, a product of 4 and a multiplier of 2, the current value is 40 and the next 80,
// before extra factors.
void LevelUpgrade::SetLevel(int index) {
    data->Level = index;
    currentCost = baseCost * data->CostMultiplier;
    currentValue = WithExtraFactors(baseValue * data->ValueMultiplier);
    nextValue = currentValue * valueMultiplier;
}

void LevelUpgrade::LevelUp() {
    data->CostMultiplier *= costMultiplier;
    data->ValueMultiplier *= valueMultiplier;
    SetLevel(NextCount(data->Level));
    if (data->FreeClicks > 0) --data->FreeClicks;
    // Both events come last, so that listeners read the new level, price and free clicks.
    OnLevelUp();
    OnDataChange();
}

void LevelUpgrade::SetFree(int clicks) {
    data->FreeClicks = clicks;
    OnDataChange();
}

void LevelUpgrade::SetFactor(float& factor, float multiplier) {
    // The reference points at a field that WithExtraFactors reads, so it must be written before
    // SetLevel derives the value again. A multiplier of 0.5 is stored as 1.
    factor = std::max(1.f, multiplier);
    SetLevel(data->Level);
    OnDataChange();
}

}  // namespace colony
