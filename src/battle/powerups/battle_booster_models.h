#pragma once

#include "battle/entities/playable_entity_types.h"
#include "battle/fwd.h"
#include "core/numbers/super_number.h"
#include "core/saves/saveable_base.h"
#include "engine/base/date_time.h"
#include "services/remote_config/basic_remote_config.h"

namespace battle {

struct BattleStrengthBoosterData : SaveableBase {
    /// Battles left with the booster.
    int BattleCount = 0;

    void InitDefaultData() override { BattleCount = 0; }
    void Describe(Archive& archive) override { archive.Field("BattleCount", BattleCount); }
};

struct BattleFreeUpgradeBoosterData : SaveableBase {
    /// In UTC.
    DateTime LastActivation;

    void Describe(Archive& archive) override { archive.Field("LastActivation", LastActivation); }
};

/// A booster sold in the arena for an ad or gems, at a price of a mantissa and a size suffix.
class BasicBattleBooster : public services::BasicRemoteConfig {
public:
    SuperNumber Cost() const { return costGems; }
    float NoThanksDelay() const { return noThanksDelay; }

protected:
    /// The fields of the price and of the close button's delay, under the booster's remote prefix.
    void DescribeCost(Archive& archive, std::string_view prefix);
    void DescribeDelay(Archive& archive, std::string_view prefix);
    void LoadCost() { costGems = SuperNumber::ConvertToSuperNumber(costValue, costNotation); }

private:
    float costValue = 0;
    std::string costNotation;
    float noThanksDelay = 2;
    SuperNumber costGems;
};

/// Multiplies the army's damage for a number of battles.
class BattleStrengthBoosterModel final : public BasicBattleBooster {
public:
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer);

    void ActivateBooster(bool isForAds);
    /// At the end of every battle; never below none.
    void SpendBoosterCharge();
    float Multiplier() const { return save->BattleCount <= 0 ? 1 : multiplier; }
    int BattleCount() const { return save->BattleCount; }
    int AdsReward() const { return adsReward; }
    int GemReward() const { return gemReward; }

    /// True after an activation, false after a spent charge.
    Event<bool> OnActivate;

private:
    int adsReward = 1;
    int gemReward = 1;
    float multiplier = 2;
    BattleStrengthBoosterData* save = nullptr;
};

/// Sugar worth a multiple of the dearest army upgrade.
class BattleSugarBoosterModel final : public BasicBattleBooster {
public:
    void Describe(Archive& archive) override;
    void Load() { LoadCost(); }

    /// Raises `OnActivate` with `isForAds`.
    void ActivateBooster(bool isForAds) { OnActivate(isForAds); }
    float AdsMultiplier() const { return adsMultiplier; }
    float GemMultiplier() const { return gemMultiplier; }

    Event<bool> OnActivate;

private:
    float adsMultiplier = 1;
    float gemMultiplier = 1;
};

/// Extra units that join the battle under way, one after another.
class BattleAntCountBoosterModel final : public BasicBattleBooster {
public:
    void Describe(Archive& archive) override;
    void Load() { LoadCost(); }

    void ActivateBooster(bool isForAds) { OnActivate(isForAds); }
    int AdsReward() const { return adsReward; }
    int GemReward() const { return gemReward; }
    float SpawnDelay() const { return spawnDelay; }
    PlayableEntityType AntType() const { return antType; }

    Event<bool> OnActivate;

private:
    int adsReward = 1;
    int gemReward = 1;
    float spawnDelay = 0.3f;
    PlayableEntityType antType = PlayableEntityType::AntNormal;
};

/// A timed offer of free levels of the upgrade that the player cannot afford.
class BattleFreeUpgradeBooster final : public services::BasicRemoteConfig {
public:
    void Describe(Archive& archive) override;
    void Construct(services::RemoteConfigSource& source, GameClock& gameClock);
    void Load(DataContainer& dataContainer);

    /// With "count", "power" or "health".
    void SetAvailable(const std::string& title) { OnBecomeAvailable(title); }
    int FreeClicksOffered() const { return freeClicks; }
    float OfferDuration() const { return offerDuration; }
    float OfferCooldown() const { return offerCooldown; }
    void ActivateBooster();
    /// A last activation that a clock set back left in the future counts from now.
    bool IsReady();

    Event<> OnActivate;
    Event<const std::string&> OnBecomeAvailable;

private:
    int freeClicks = 1;
    float offerCooldown = 0;
    float offerDuration = 10;
    GameClock* clock = nullptr;
    BattleFreeUpgradeBoosterData* save = nullptr;
};

/// The four battle boosters and the level from which they are offered. One for the project, from
/// "settings/battle/boosters/container"; the models themselves are bound beside it.
class BattleBoosterModelContainer {
public:
    void Describe(Archive& archive);
    /// Loads the strength charges and fixes the three gem prices.
    void Construct(DataContainer& dataContainer, BattleStrengthBoosterModel& strength, BattleSugarBoosterModel& sugar,
                   BattleAntCountBoosterModel& ants, BattleFreeUpgradeBooster& freeUpgrade);

    int MinLevel() const { return minLevel; }
    const std::vector<BasicBattleBooster*>& Boosters() const { return boosters; }
    BattleStrengthBoosterModel& AntStrengthModel() const { return *antStrengthModel; }
    BattleSugarBoosterModel& ExtraSugarModel() const { return *extraSugarModel; }
    BattleAntCountBoosterModel& ExtraAntModel() const { return *extraAntModel; }
    BattleFreeUpgradeBooster& FreeUpgradeModel() const { return *freeUpgradeModel; }

private:
    int minLevel = 3;
    BattleStrengthBoosterModel* antStrengthModel = nullptr;
    BattleSugarBoosterModel* extraSugarModel = nullptr;
    BattleAntCountBoosterModel* extraAntModel = nullptr;
    BattleFreeUpgradeBooster* freeUpgradeModel = nullptr;
    std::vector<BasicBattleBooster*> boosters;
};

}  // namespace battle
