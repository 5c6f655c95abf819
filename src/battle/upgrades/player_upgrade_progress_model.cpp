/*
 * Keeps the army's three upgrade curves in step with its save. Each level gained multiplies a
 * saved price factor and a saved stat factor; prices and values are those factors times the base
 * numbers from the settings. A level gain then goes through OnModelLoad, which fills in missing
 * factors and copies the saved units into the list that readers get, and only then raises its
 * event. Free clicks live in the same save, capped by the levels left, and GetFreeUpgrade picks
 * what to offer next.
 */
#include "battle/upgrades/player_upgrade_progress_model.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/archive.h"

namespace battle {

namespace {

// Level 0 gives 1, so an upgrade never bought has its base price and stat; coefficient 1.5 at
// level 2 gives 2.25.
SuperNumber PowerOf(float coefficient, int level) {
    return {std::pow(static_cast<double>(coefficient), level)};
}

/// Free levels beyond the maximum could never be spent, and would block every later offer.
int CappedClicks(const BattleUpgradeValue& upgrade, int level, int clicks) {
    if (upgrade.maxLevel < 0) return clicks;
    // With a maximum of 10 at level 8, 5 clicks become 2. Past the maximum the difference is
    // negative, and the outer max turns it into 0.
    return std::max(0, std::min(upgrade.maxLevel - level, clicks));
}

}  // namespace

void BattleUpgradeValue::Describe(Archive& archive) {
    archive.Field("statValue", statValue);
    archive.Field("increaseStatCoefficient", increaseStatCoefficient);
    archive.Field("costValue", costValue);
    archive.Field("increasePriceCoefficient", increasePriceCoefficient);
    archive.Field("maxLevel", maxLevel);
}

void PlayerUpgradeConfig::Describe(Archive& archive) {
    archive.Field("antUpgrade", antUpgrade);
    archive.Field("damageUpgrade", damageUpgrade);
    archive.Field("healthUpgrade", healthUpgrade);
}

// Clearing first keeps a repeated call from counting the starting ant twice.
void PlayerUpgradeProgressData::InitDefaultData() {
    ants.clear();
    AddAnt("ant-normal");
}

// These names are the keys of the save, so renaming one cuts the field off from existing saves.
// "ant_count" is the map of units, "ant_count_level" the upgrade's level.
void PlayerUpgradeProgressData::Describe(Archive& archive) {
    archive.Field("ant_power_level", PowerLevel);
    archive.Field("ant_health_level", HealthLevel);
    archive.Field("ant_count_level", CountLevel);
    archive.Field("ant_power_free_clicks", PowerFreeClicks);
    archive.Field("ant_health_free_clicks", HealthFreeClicks);
    archive.Field("ant_count_free_clicks", CountFreeClicks);
    archive.Field("ant_power_cost_multiplier", PowerCostMultiplier);
    archive.Field("ant_health_cost_multiplier", HealthCostMultiplier);
    archive.Field("ant_count_cost_multiplier", CountCostMultiplier);
    archive.Field("ant_power_multiplier", PowerMultiplier);
    archive.Field("ant_health_multiplier", HealthMultiplier);
    archive.Field("ant_count_multiplier", CountMultiplier);
    archive.Field("BoosterStrengthMultiplier", BoosterStrengthMultiplier);
    archive.Field("ant_count", ants);
}

// Hands the archive straight on, so the three curves stand at the top level of the settings and
// not under a name of their own.
void PlayerUpgradeProgressModel::Describe(Archive& archive) {
    upgradeConfig.Describe(archive);
}

void PlayerUpgradeProgressModel::OnModelLoad() {
    CompleteMultipliers();
    RebuildAnts();
}

void PlayerUpgradeProgressModel::CompleteMultipliers() {
    // The power price factor stands for all six: above zero, they count as present; otherwise all
    // are worked out from the levels. As they are saved, a changed coefficient in the settings
    // touches only later levels, while a changed base price or stat applies at once.
    if (save->PowerCostMultiplier > SuperNumber()) return;
    save->PowerCostMultiplier = PowerOf(upgradeConfig.damageUpgrade.increasePriceCoefficient, save->PowerLevel);
    save->CountCostMultiplier = PowerOf(upgradeConfig.antUpgrade.increasePriceCoefficient, save->CountLevel);
    save->HealthCostMultiplier = PowerOf(upgradeConfig.healthUpgrade.increasePriceCoefficient, save->HealthLevel);
    save->PowerMultiplier = PowerOf(upgradeConfig.damageUpgrade.increaseStatCoefficient, save->PowerLevel);
    save->HealthMultiplier = PowerOf(upgradeConfig.healthUpgrade.increaseStatCoefficient, save->HealthLevel);
    save->CountMultiplier = PowerOf(upgradeConfig.antUpgrade.increaseStatCoefficient, save->CountLevel);
}

void PlayerUpgradeProgressModel::RebuildAnts() {
    // Far more than upgrades and power-ups can field; only a damaged save holds more, and each one becomes a unit.
    constexpr int LargestArmy = 500;
    // The clamp touches only this copy; the save keeps its own count.
    currentAnts.clear();
    for (const auto& [key, count] : save->ants) currentAnts.push_back({key, std::clamp(count, 0, LargestArmy)});
}

// With a stat of 10, a coefficient of 2 at level 3 and a booster of 1.5, this gives 8 * 10 * 1.5 =
// 120.
SuperNumber PlayerUpgradeProgressModel::CurrentPowerValue() const {
    return save->PowerMultiplier * upgradeConfig.damageUpgrade.statValue * SuperNumber(save->BoosterStrengthMultiplier);
}

SuperNumber PlayerUpgradeProgressModel::CurrentHealthValue() const {
    return save->HealthMultiplier * upgradeConfig.healthUpgrade.statValue;
}

SuperNumber PlayerUpgradeProgressModel::HighestPrice() const {
    SuperNumber highest = CurrentAntCost();
    if (CurrentHealthCost() > highest) highest = CurrentHealthCost();
    if (CurrentPowerCost() > highest) highest = CurrentPowerCost();
    return highest;
}

void PlayerUpgradeProgressModel::IncreasePower() {
    // Any level gained uses up a waiting free click, whatever was paid for it; the max keeps the
    // count from going below 0.
    save->PowerFreeClicks = std::max(save->PowerFreeClicks - 1, 0);
    ++save->PowerLevel;
    save->PowerCostMultiplier *= SuperNumber(upgradeConfig.damageUpgrade.increasePriceCoefficient);
    save->PowerMultiplier *= SuperNumber(upgradeConfig.damageUpgrade.increaseStatCoefficient);
    // Comes before the event, so that listeners find the factors and units already up to date.
    OnModelLoad();
    powerUpgraded();
}

void PlayerUpgradeProgressModel::IncreaseHealth() {
    save->HealthFreeClicks = std::max(save->HealthFreeClicks - 1, 0);
    ++save->HealthLevel;
    save->HealthCostMultiplier *= SuperNumber(upgradeConfig.healthUpgrade.increasePriceCoefficient);
    save->HealthMultiplier *= SuperNumber(upgradeConfig.healthUpgrade.increaseStatCoefficient);
    OnModelLoad();
    healthUpgraded();
}

void PlayerUpgradeProgressModel::IncreaseAnts() {
    save->CountFreeClicks = std::max(save->CountFreeClicks - 1, 0);
    ++save->CountLevel;
    // Must precede OnModelLoad, which copies the saved units; otherwise the new ant would be
    // missing from CurrentAnts when antAdded is raised.
    save->AddAnt("ant-normal");
    save->CountCostMultiplier *= SuperNumber(upgradeConfig.antUpgrade.increasePriceCoefficient);
    save->CountMultiplier *= SuperNumber(upgradeConfig.antUpgrade.increaseStatCoefficient);
    OnModelLoad();
    antAdded();
    antUpgraded();
}

std::string PlayerUpgradeProgressModel::GetFreeUpgrade(SuperNumber bank) const {
    // One offer at a time: while free clicks of any kind are waiting, nothing more is offered.
    if (save->PowerFreeClicks > 0 || save->HealthFreeClicks > 0 || save->CountFreeClicks > 0) return {};
    // A maxed upgrade is never offered: its free levels could not be spent.
    std::string_view candidate;
    SuperNumber price;
    if (PowerUpgradeAvailable()) {
        candidate = Power;
        price = CurrentPowerCost();
    }
    // The strict comparisons leave a tie with the earlier candidate: power, then count, then
    // health.
    if ((candidate.empty() || CurrentAntCost() > price) && CountUpgradeAvailable()) {
        candidate = Count;
        price = CurrentAntCost();
    }
    if (HealthUpgradeAvailable() && (candidate.empty() || CurrentHealthCost() > price)) {
        candidate = Health;
        price = CurrentHealthCost();
    }
    // Only the dearest open upgrade is compared with the bank. With power at 40 and count and
    // health at 60, a bank of 50 gives "count"; a bank of 60 can pay and gives nothing.
    return !candidate.empty() && price > bank ? std::string(candidate) : std::string();
}

// The event is raised although the level stays the same, so listeners can't take it as a level
// gained. No unit is added until a click is spent.
void PlayerUpgradeProgressModel::AddFreeCountUpgrades(int count) {
    save->CountFreeClicks = CappedClicks(upgradeConfig.antUpgrade, save->CountLevel, save->CountFreeClicks + count);
    antUpgraded();
}

void PlayerUpgradeProgressModel::AddFreePowerUpgrades(int count) {
    save->PowerFreeClicks = CappedClicks(upgradeConfig.damageUpgrade, save->PowerLevel, save->PowerFreeClicks + count);
    powerUpgraded();
}

void PlayerUpgradeProgressModel::AddFreeHealthUpgrades(int count) {
    save->HealthFreeClicks =
        CappedClicks(upgradeConfig.healthUpgrade, save->HealthLevel, save->HealthFreeClicks + count);
    healthUpgraded();
}

// A factor below 1 is raised to 1, so a booster can't weaken the army. It changes the power value
// but no price, and the event tells listeners to read that value again.
void PlayerUpgradeProgressModel::SetStrengthBoosterMultiplier(float multiplier) {
    save->BoosterStrengthMultiplier = std::max(1.0f, multiplier);
    powerUpgraded();
}

// Here level 1 is the unmultiplied value, unlike the model's own curves, which start at level 0. A
// value of 10 with coefficient 2 gives 10 at level 1, 40 at level 3 and 0 below level 1.
float BattleUpgradeMath::ApplyPlayerUpgrade(float value, float coefficient, int level) {
    return level < 1 ? 0 : value * std::pow(coefficient, static_cast<float>(level - 1));
}

void EnemyUpgradeProgressModel::Describe(Archive& archive) {
    archive.Field("circle", circle);
    archive.Field("perCircleMultiplier", perCircleMultiplier);
}

}  // namespace battle
