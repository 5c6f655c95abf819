#pragma once

#include "battle/entities/playable_entity_types.h"
#include "battle/fwd.h"
#include "battle/powerups/power_up_configs.h"
#include "core/numbers/super_number.h"
#include "engine/async/task_scope.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"

namespace battle {

class BattleBoosterModelContainer;
class BattleStorageContainer;
class BattleStrengthBoosterModel;
class IBattleMainEvents;
class PlayableEntity;
class INestSpawner;
class IBattleCurrencyProgress;
class PlayableObservableStorage;

/// Sends extra units into the player's army, one after another. One for the arena.
class AntPowerUpActivator final : public PowerUpActivator<AntPowerUpConfig> {
public:
    AntPowerUpActivator(BattleStorageContainer& battleStorageContainer, INestSpawner& nestSpawner,
                        Scheduler& scheduler);

    /// Each unit is followed by the wait, the last one too; once begun, it goes on to the end.
    void AddAnts(PlayableEntityType type, int count, float delay);
    void Activate(const AntPowerUpConfig& config) override;
    void ActivateExtra(const AntPowerUpConfig& config) override;

private:
    Task<> SpawnAnts(PlayableEntityType type, int count, float delay);

    INestSpawner& nestSpawner;
    PlayableObservableStorage& playableObservableStorage;
    TaskScope tasks;
};

/// Credits the sugar of a power-up, with the income multiplier.
class SoftCurrencyPowerUpActivator final : public PowerUpActivator<SoftCurrencyPowerUpConfig> {
public:
    explicit SoftCurrencyPowerUpActivator(IBattleCurrencyProgress& battleCurrencyProgress)
        : battleCurrencyProgress(battleCurrencyProgress) {}

    void Apply(SuperNumber amount);
    void Apply(int amount) { Apply(SuperNumber(amount)); }
    void Activate(const SoftCurrencyPowerUpConfig& config) override { Apply(config.adsCount); }
    void ActivateExtra(const SoftCurrencyPowerUpConfig& config) override { Apply(config.gemCount); }

private:
    IBattleCurrencyProgress& battleCurrencyProgress;
};

/// The battles left with more damage, and by how much.
class DamagePowerUpModel {
public:
    explicit DamagePowerUpModel(Log& log) : log(log) {}

    float Multiplier() const { return multiplier; }
    void SetMultiplier(float value) { multiplier = value; }
    void SetBattleDuration(int value);
    /// One battle less, never below none.
    void ReducePowerUpDuration();
    bool ShouldDamagePowerUp() const { return duration > 0; }

private:
    Log& log;
    int duration = 0;
    float multiplier = 1;
};

/// Multiplies the damage of the player's units for some battles, and of each that joins the army by the strength
/// booster's factor. The game does not compose it: the strength booster acts through the army's own multiplier.
class DamagePowerUpActivator final : public PowerUpActivator<DamagePowerUpConfig>,
                                     public IInitializable,
                                     public IDisposable {
public:
    DamagePowerUpActivator(BattleStorageContainer& storages, IBattleMainEvents& battleMainEvents,
                           BattleBoosterModelContainer& boosters, Log& log);

    void Initialize() override;
    void Dispose() override { playableAdded.Reset(); }
    void Activate(const DamagePowerUpConfig& config) override;
    void ActivateExtra(const DamagePowerUpConfig& config) override;
    /// Every unit of the army by the strength booster's factor.
    void ApplyBooster();
    void OnBattleComplete(bool result);
    const DamagePowerUpModel& Model() const { return model; }

private:
    void Apply(int battles, float multiplier);
    void OnPlayableAdd(PlayableEntity& unit);
    void AddPlayable(PlayableEntity& unit);

    IBattleMainEvents& battleMainEvents;
    PlayableObservableStorage& observableStorage;
    DamagePowerUpModel model;
    BattleStrengthBoosterModel& boosterModel;
    Subscription playableAdded;
};

/// Binds the activators in the arena, where both its armies and the interface's widget reach them.
struct PowerUpInstaller {
    static void InstallBindings(Container& container);
};

}  // namespace battle
