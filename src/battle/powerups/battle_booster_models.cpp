/*
 * Reads the settings of the battle boosters, with remote keys beside the authored fields, and
 * keeps the strength charges and the last free upgrade in saved records. The container's Construct
 * loads the three boosters that have a price. The free upgrade stands apart: its own Construct
 * must supply the clock before its Load, which may stamp a new record with the current time.
 */
#include "battle/powerups/battle_booster_models.h"

#include <algorithm>

#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "engine/assets/archive.h"

namespace battle {

namespace {

// Key("BattleSugarBooster", "gemReward") gives "BattleSugarBooster_gemReward".
std::string Key(std::string_view prefix, std::string_view field) {
    return fmt::format("{}_{}", prefix, field);
}

}  // namespace

// These two fields only feed the price. Cost() returns what LoadCost last computed from them, so a
// later change to either shows only after another LoadCost.
void BasicBattleBooster::DescribeCost(Archive& archive, std::string_view prefix) {
    archive.Remote("costValue", costValue, Key(prefix, "costValue"));
    archive.Remote("costNotation", costNotation, Key(prefix, "costNotation"), SuperNumber::IsKnownNotation);
}

void BasicBattleBooster::DescribeDelay(Archive& archive, std::string_view prefix) {
    // The remote key ends in "skipDelay", unlike the field's name.
    archive.Remote("noThanksDelay", noThanksDelay, Key(prefix, "skipDelay"));
}

void BattleStrengthBoosterModel::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    constexpr std::string_view Prefix = "BattleStrengthBooster";
    DescribeCost(archive, Prefix);
    archive.Remote("adsReward", adsReward, Key(Prefix, "adsReward"));
    archive.Remote("gemReward", gemReward, Key(Prefix, "gemReward"));
    DescribeDelay(archive, Prefix);
    archive.Remote("multiplier", multiplier, Key(Prefix, "multiplier"), RemoteRange::Positive());
}

// Must run before the charges are read, added or spent, since those methods use the record without
// a null check.
void BattleStrengthBoosterModel::Load(DataContainer& dataContainer) {
    save = &dataContainer.GetData<BattleStrengthBoosterData>();
    LoadCost();
}

// Charges add up: 2 left and a reward of 3 make 5. The event comes after the change, so handlers
// read the new count.
void BattleStrengthBoosterModel::ActivateBooster(bool isForAds) {
    save->BattleCount += isForAds ? adsReward : gemReward;
    OnActivate(true);
}

// One charge becomes 0 and 0 stays 0, but the event is raised either way. At 0, Multiplier()
// returns 1.
void BattleStrengthBoosterModel::SpendBoosterCharge() {
    save->BattleCount = std::max(save->BattleCount - 1, 0);
    OnActivate(false);
}

void BattleSugarBoosterModel::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    constexpr std::string_view Prefix = "BattleSugarBooster";
    DescribeCost(archive, Prefix);
    // The remote keys say "Reward" although the fields are multipliers; deriving the keys from the
    // field names would miss the remote values.
    archive.Remote("adsMultiplier", adsMultiplier, Key(Prefix, "adsReward"), RemoteRange::Positive());
    archive.Remote("gemMultiplier", gemMultiplier, Key(Prefix, "gemReward"), RemoteRange::Positive());
    DescribeDelay(archive, Prefix);
}

void BattleAntCountBoosterModel::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    constexpr std::string_view Prefix = "BattleAntCountBooster";
    DescribeCost(archive, Prefix);
    archive.Remote("adsReward", adsReward, Key(Prefix, "adsReward"));
    archive.Remote("gemReward", gemReward, Key(Prefix, "gemReward"));
    DescribeDelay(archive, Prefix);
    archive.Remote("spawnDelay", spawnDelay, Key(Prefix, "spawnDelay"));
    // Remote values of enumerations are not read, so the kind stays as authored.
    archive.Field("antType", antType);
}

// The cooldown has no positive range, unlike the duration; at 0 the offer is ready again at once.
void BattleFreeUpgradeBooster::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Remote("freeClicks", freeClicks, "BattleFreeUpgradeBooster_freeClicks");
    archive.Remote("offerCooldown", offerCooldown, "BattleFreeUpgradeBooster_cooldown");
    archive.Remote("offerDuration", offerDuration, "BattleFreeUpgradeBooster_duration", RemoteRange::Positive());
}

void BattleFreeUpgradeBooster::Construct(services::RemoteConfigSource& source, GameClock& gameClock) {
    clock = &gameClock;
    BasicRemoteConfig::Construct(source);
}

void BattleFreeUpgradeBooster::Load(DataContainer& dataContainer) {
    save = &dataContainer.GetData<BattleFreeUpgradeBoosterData>();
    // A new record starts its cooldown now, not at the epoch.
    if (save->LastActivation == DateTime()) save->LastActivation = clock->UtcNow();
}

// Handlers run before the new time is stored, so one that calls IsReady still gets the answer for
// the previous activation.
void BattleFreeUpgradeBooster::ActivateBooster() {
    OnActivate();
    if (save) save->LastActivation = clock->UtcNow();
}

// Not a pure query: it may rewrite the saved activation time. Without a record there is no
// cooldown to wait for.
bool BattleFreeUpgradeBooster::IsReady() {
    if (!save) return true;
    const DateTime now = clock->UtcNow();
    // A clock set back must not hold the offer back for longer than its cooldown.
    save->LastActivation = DateTimeExtensions::ClampWaitStart(save->LastActivation, now);
    // The end is inclusive: activated at 12:00:00 with a cooldown of 90, the offer is ready from
    // 12:01:30 on.
    return save->LastActivation.AddSeconds(offerCooldown) <= now;
}

void BattleBoosterModelContainer::Describe(Archive& archive) {
    archive.Field("minLevel", minLevel);
}

// Keeps bare pointers, so the models must outlive the container. Only the strength booster needs
// the saves here. The free upgrade is neither loaded nor put in the list, as it is no
// BasicBattleBooster and has no price.
void BattleBoosterModelContainer::Construct(DataContainer& dataContainer, BattleStrengthBoosterModel& strength,
                                            BattleSugarBoosterModel& sugar, BattleAntCountBoosterModel& ants,
                                            BattleFreeUpgradeBooster& freeUpgrade) {
    antStrengthModel = &strength;
    extraSugarModel = &sugar;
    extraAntModel = &ants;
    freeUpgradeModel = &freeUpgrade;
    antStrengthModel->Load(dataContainer);
    extraSugarModel->Load();
    extraAntModel->Load();
    boosters = {antStrengthModel, extraSugarModel, extraAntModel};
}

}  // namespace battle
