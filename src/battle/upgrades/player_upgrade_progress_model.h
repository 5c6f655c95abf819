/*
 * Holds the arena's upgrade state: the army's levels, prices and units, and the strength of the
 * enemies by circle. The settings supply the curves and the save supplies levels and factors;
 * PlayerUpgradeProgressModel multiplies the two whenever a price or value is asked for. Its narrow
 * interfaces let a caller depend on just the values, the levels, the changes or the events.
 * PlayerUpgradePriceModel keeps no numbers of its own and reads that model, so it has to be given
 * one through Construct before use.
 */
#pragma once

#include "battle/flow/base_model.h"
#include "core/numbers/super_number.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

namespace battle {

/// One upgrade's curve: every level bought multiplies its price and its stat by their coefficients.
struct BattleUpgradeValue {
    // The stat at level 0, before any factor.
    SuperNumber statValue;
    float increaseStatCoefficient = 1;
    // The price of the first level. With 100 here and a price coefficient of 1.5, the level bought
    // at level 2 costs 100 * 2.25 = 225.
    SuperNumber costValue;
    float increasePriceCoefficient = 1;
    /// Negative for unlimited.
    int maxLevel = -1;

    void Describe(Archive& archive);
    // Takes the level already reached, not the one wanted: with a maximum of 10, level 9 may still
    // grow and level 10 may not. A maximum of 0 allows no level at all.
    bool Allows(int level) const { return maxLevel < 0 || level < maxLevel; }
};

// The settings call the curves ant, damage and health; in the save and the model the first two go
// by count and power.
struct PlayerUpgradeConfig {
    BattleUpgradeValue antUpgrade;
    BattleUpgradeValue damageUpgrade;
    BattleUpgradeValue healthUpgrade;

    void Describe(Archive& archive);
};

struct PlayerUpgradeProgressData : SaveableBase {
    int PowerLevel = 0;
    int HealthLevel = 0;
    int CountLevel = 0;
    int PowerFreeClicks = 0;
    int HealthFreeClicks = 0;
    int CountFreeClicks = 0;
    // The factors are running products of the coefficients, one step for each level. Until they
    // are first worked out they hold the default number, which CompleteMultipliers takes as
    // missing.
    SuperNumber PowerCostMultiplier;
    SuperNumber HealthCostMultiplier;
    SuperNumber CountCostMultiplier;
    SuperNumber PowerMultiplier;
    SuperNumber HealthMultiplier;
    SuperNumber CountMultiplier;
    // Multiplies the power value only; 1 means no booster.
    float BoosterStrengthMultiplier = 1;
    /// Unit key to the number of such units.
    OrderedMap<std::string, int> ants;

    void InitDefaultData() override;
    void Describe(Archive& archive) override;
    // Relies on the map starting a new key at 0, so the first unit of a kind gives 1.
    void AddAnt(const std::string& key) { ++ants[key]; }
};

// One kind of unit and how many of it the army fields, as copied from the save by RebuildAnts.
struct EntityProgressData {
    std::string playableKey;
    int playableCount = 0;
};

class IPlayerUpgrade {
public:
    virtual ~IPlayerUpgrade() = default;
    virtual SuperNumber CurrentPowerValue() const = 0;
    virtual SuperNumber CurrentHealthValue() const = 0;
    virtual int CurrentAntCount() const = 0;
};

// Levels for reading only; IPlayerUpgradeProgress adds the calls that change them.
class IPlayerUpgradeInfo {
public:
    virtual ~IPlayerUpgradeInfo() = default;
    virtual int PowerLevel() const = 0;
    virtual int HealthLevel() const = 0;
    virtual int AntsLevel() const = 0;
};

class IPlayerUpgradeProgress : public IPlayerUpgradeInfo {
public:
    virtual void IncreasePower() = 0;
    virtual void IncreaseHealth() = 0;
    virtual void IncreaseAnts() = 0;
};

// Events carry no data, so a listener reads the new state from the model when it is called.
class IPlayerUpgradeEvents {
public:
    virtual ~IPlayerUpgradeEvents() = default;
    virtual const Event<>& OnHealthUpgradeEvent() const = 0;
    virtual const Event<>& OnPowerUpgradeEvent() const = 0;
    virtual const Event<>& OnAntUpgradeEvent() const = 0;
    virtual const Event<>& OnAntAddEvent() const = 0;
};

/// The player's army: its three upgrades on their curves, their free clicks, the strength booster's factor and the
/// army's units. One for the arena, from "settings/battle/player_upgrade".
class PlayerUpgradeProgressModel final : public BaseSaveModel<PlayerUpgradeProgressData>,
                                         public IPlayerUpgradeProgress,
                                         public IPlayerUpgradeEvents,
                                         public IPlayerUpgrade {
public:
    // GetFreeUpgrade answers with one of these three, so callers should compare with them and not
    // with their own text.
    static constexpr std::string_view Count = "count";
    static constexpr std::string_view Power = "power";
    static constexpr std::string_view Health = "health";

    void Describe(Archive& archive);

    const PlayerUpgradeConfig& Config() const { return upgradeConfig; }
    int PowerLevel() const override { return save->PowerLevel; }
    int HealthLevel() const override { return save->HealthLevel; }
    int AntsLevel() const override { return save->CountLevel; }
    int PowerFreeClicks() const { return save->PowerFreeClicks; }
    int HealthFreeClicks() const { return save->HealthFreeClicks; }
    int CountFreeClicks() const { return save->CountFreeClicks; }
    // Asks about the maximum only; whether the sugar reaches is for the payment service to say.
    bool PowerUpgradeAvailable() const { return upgradeConfig.damageUpgrade.Allows(save->PowerLevel); }
    bool HealthUpgradeAvailable() const { return upgradeConfig.healthUpgrade.Allows(save->HealthLevel); }
    bool CountUpgradeAvailable() const { return upgradeConfig.antUpgrade.Allows(save->CountLevel); }
    // The price of the next level, as the factor already holds every level gained.
    SuperNumber CurrentPowerCost() const { return save->PowerCostMultiplier * upgradeConfig.damageUpgrade.costValue; }
    SuperNumber CurrentHealthCost() const { return save->HealthCostMultiplier * upgradeConfig.healthUpgrade.costValue; }
    SuperNumber CurrentAntCost() const { return save->CountCostMultiplier * upgradeConfig.antUpgrade.costValue; }
    SuperNumber CurrentPowerValue() const override;
    SuperNumber CurrentHealthValue() const override;
    int CurrentAntCount() const override { return save->CountLevel; }
    // The list is cleared and refilled by each level gained and each UpdateModel, so don't keep
    // iterators or references to its elements across those calls.
    const std::vector<EntityProgressData>& CurrentAnts() const { return currentAnts; }
    /// The dearest of the three prices; ants first among equals, then health.
    SuperNumber HighestPrice() const;

    /// They check neither money nor maximum.
    void IncreasePower() override;
    // Like the other two, it takes one level, uses up a free click if one waits, and raises its
    // event last.
    void IncreaseHealth() override;
    void IncreaseAnts() override;

    /// The upgrade to offer for free when `bank` cannot pay for it, or empty.
    std::string GetFreeUpgrade(SuperNumber bank) const;
    // Adds to the clicks already waiting, then caps the sum at the levels left below the maximum.
    void AddFreeCountUpgrades(int count);
    void AddFreePowerUpgrades(int count);
    void AddFreeHealthUpgrades(int count);
    void SetStrengthBoosterMultiplier(float multiplier);
    // Brings factors and units back in line with the save after it was changed from elsewhere. No
    // event is raised.
    void UpdateModel() { OnModelLoad(); }

    const Event<>& OnHealthUpgradeEvent() const override { return healthUpgraded; }
    const Event<>& OnPowerUpgradeEvent() const override { return powerUpgraded; }
    const Event<>& OnAntUpgradeEvent() const override { return antUpgraded; }
    const Event<>& OnAntAddEvent() const override { return antAdded; }

protected:
    void OnModelLoad() override;

private:
    void CompleteMultipliers();
    void RebuildAnts();

    PlayerUpgradeConfig upgradeConfig;
    // Derived from the saved units and never saved itself; change the save and rebuild, not this
    // list.
    std::vector<EntityProgressData> currentAnts;
    Event<> healthUpgraded;
    // Also raised when free power clicks are added or the booster changes, not just for a new
    // level.
    Event<> powerUpgraded;
    Event<> antUpgraded;
    // Raised only by IncreaseAnts, just before antUpgraded, so that a new unit can be told from
    // added free clicks.
    Event<> antAdded;
};

/// The prices as the buttons may ask for them. One for the arena.
class PlayerUpgradePriceModel final : public BaseModel {
public:
    void Describe(Archive&) {}
    // Has to run before any other call here, since they all go through this pointer. The model is
    // not owned and must outlive this one.
    void Construct(PlayerUpgradeProgressModel& progress) { playerUpgradeProgressModel = &progress; }

    // The level is ignored: the answer is the price at the model's present level. CanPurchaseAnt
    // and its siblings do use the level passed, so pass the present one to get a matching pair.
    SuperNumber GetAntPriceFor(int) const { return playerUpgradeProgressModel->CurrentAntCost(); }
    SuperNumber GetPowerPriceFor(int) const { return playerUpgradeProgressModel->CurrentPowerCost(); }
    SuperNumber GetHealthPriceFor(int) const { return playerUpgradeProgressModel->CurrentHealthCost(); }
    bool CanPurchaseAnt(int level) const { return Config().antUpgrade.Allows(level); }
    bool CanPurchasePower(int level) const { return Config().damageUpgrade.Allows(level); }
    bool CanPurchaseHealth(int level) const { return Config().healthUpgrade.Allows(level); }
    int FreeAntClicks() const { return playerUpgradeProgressModel->CountFreeClicks(); }
    int FreePowerClicks() const { return playerUpgradeProgressModel->PowerFreeClicks(); }
    int FreeHealthClicks() const { return playerUpgradeProgressModel->HealthFreeClicks(); }

private:
    const PlayerUpgradeConfig& Config() const { return playerUpgradeProgressModel->Config(); }

    PlayerUpgradeProgressModel* playerUpgradeProgressModel = nullptr;
};

struct BattleUpgradeMath {
    static float ApplyPlayerUpgrade(float value, float coefficient, int level);
    // Grows in a straight line, not by powers: with a multiplier of 1.5, circles 0, 1, 2 and 3
    // give 1, 1.5, 3 and 4.5.
    static float ApplyEnemyCircleUpgrade(float mult, int circle) {
        return circle == 0 ? 1 : static_cast<float>(circle) * mult;
    }
};

class IEnemyUpgrade {
public:
    virtual ~IEnemyUpgrade() = default;
    virtual float CurrentCircleValue() const = 0;
};

class IEnemyUpgradeProgress {
public:
    virtual ~IEnemyUpgradeProgress() = default;
    virtual int Circle() const = 0;
    virtual void SetCircle(int circle) = 0;
};

/// How much stronger the enemies of each loop circle are. One for the arena, from "settings/battle/enemy_upgrade".
class EnemyUpgradeProgressModel final : public BaseModel, public IEnemyUpgrade, public IEnemyUpgradeProgress {
public:
    void Describe(Archive& archive);

    // Worked out afresh from the circle on each call, so it is right after loading too, before any
    // SetCircle.
    float CurrentCircleValue() const override {
        return BattleUpgradeMath::ApplyEnemyCircleUpgrade(perCircleMultiplier, circle);
    }
    int Circle() const override { return circle; }
    void SetCircle(int value) override {
        circle = value;
        increaseValue = CurrentCircleValue();
    }

private:
    int circle = 0;
    float perCircleMultiplier = 1;
    float increaseValue = 1;
};

}  // namespace battle
