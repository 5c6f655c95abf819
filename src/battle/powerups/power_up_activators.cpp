/*
 * Applies power-ups to the player's army: extra units spawned over time, currency, and more
 * damage. Damage has two separate sources, a model that lasts a number of battles and the saved
 * strength booster. The first is applied to the units present on activation, the second to each
 * unit that joins after Initialize and to the whole army through ApplyBooster. Both multiply a
 * unit's current damage in place, so repeated calls compound.
 */
#include "battle/powerups/power_up_activators.h"

#include "battle/entities/playable_entity.h"
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/nests/playable_nest.h"
#include "battle/nests/playable_storage.h"
#include "battle/powerups/battle_booster_models.h"
#include "engine/engine.h"

namespace battle {

AntPowerUpActivator::AntPowerUpActivator(BattleStorageContainer& battleStorageContainer, INestSpawner& nestSpawner,
                                         Scheduler& scheduler)
    : nestSpawner(nestSpawner), playableObservableStorage(battleStorageContainer.PlayerStorage()), tasks(scheduler) {}

// A count of zero or less starts no task.
void AntPowerUpActivator::AddAnts(PlayableEntityType type, int count, float delay) {
    if (count > 0) tasks.Run(SpawnAnts(type, count, delay));
}

// The arguments are taken by value because the coroutine outlives the call; a reference to a
// caller's config could dangle after the first delay.
Task<> AntPowerUpActivator::SpawnAnts(PlayableEntityType type, int count, float delay) {
    const std::string key = PlayableEntityKeys::TypeToString(type);
    for (int i = 0; i < count; ++i) {
        // Going through the observable storage lets its subscribers, the damage boost among them,
        // treat the unit like any other arrival.
        playableObservableStorage.Add(nestSpawner.Spawn(key));
        // The wait follows the last unit too: 3 units at 0.3 appear at 0, 0.3 and 0.6, and the
        // task ends at 0.9.
        co_await tasks.Delay(delay);
    }
}

void AntPowerUpActivator::Activate(const AntPowerUpConfig& config) {
    AddAnts(config.spawnType, config.adsIncrease, config.spawnDelay);
}

void AntPowerUpActivator::ActivateExtra(const AntPowerUpConfig& config) {
    AddAnts(config.spawnType, config.gemIncrease, config.spawnDelay);
}

void SoftCurrencyPowerUpActivator::Apply(SuperNumber amount) {
    battleCurrencyProgress.AddCurrency(amount);
}

// Replaces the battles left instead of adding to them.
void DamagePowerUpModel::SetBattleDuration(int value) {
    duration = value;
    log.Error("duration set: {}", value);
}

void DamagePowerUpModel::ReducePowerUpDuration() {
    if (duration <= 0) return;
    --duration;
    log.Error("duration reduced: {}", duration);
}

// The container's Construct must have run before this, as AntStrengthModel() dereferences a
// pointer set there.
DamagePowerUpActivator::DamagePowerUpActivator(BattleStorageContainer& storages, IBattleMainEvents& battleMainEvents,
                                               BattleBoosterModelContainer& boosters, Log& log)
    : battleMainEvents(battleMainEvents),
      observableStorage(storages.PlayerStorage()),
      model(log),
      boosterModel(boosters.AntStrengthModel()) {}

void DamagePowerUpActivator::Initialize() {
    playableAdded = observableStorage.OnPlayableAdd().Subscribe([this](PlayableEntity& unit) { AddPlayable(unit); });
}

void DamagePowerUpActivator::Activate(const DamagePowerUpConfig& config) {
    Apply(config.adsBattleDuration, config.increaseMultiplier);
}

void DamagePowerUpActivator::ActivateExtra(const DamagePowerUpConfig& config) {
    Apply(config.gemBattleDuration, config.increaseMultiplier);
}

// Duration and multiplier go in first, because OnPlayableAdd asks the model whether to boost and
// by how much.
void DamagePowerUpActivator::Apply(int battles, float multiplier) {
    model.SetBattleDuration(battles);
    model.SetMultiplier(multiplier);
    for (PlayableEntity* unit : observableStorage.Army()) OnPlayableAdd(*unit);
}

// Called from Apply for each unit present; the storage's add event leads to AddPlayable instead.
void DamagePowerUpActivator::OnPlayableAdd(PlayableEntity& unit) {
    if (!model.ShouldDamagePowerUp()) return;
    unit.Stats().SetDamage(unit.Stats().Damage() * model.Multiplier());
    unit.PlayableEntityEvents().FireEntityAttackUpdate();
}

// With no charges left the multiplier is 1, so the damage stays the same, yet the update event
// still fires.
void DamagePowerUpActivator::AddPlayable(PlayableEntity& unit) {
    unit.Stats().SetDamage(unit.Stats().Damage() * boosterModel.Multiplier());
    unit.PlayableEntityEvents().FireEntityAttackUpdate();
}

void DamagePowerUpActivator::ApplyBooster() {
    for (PlayableEntity* unit : observableStorage.Army()) AddPlayable(*unit);
}

// A win and a loss each use up one battle.
void DamagePowerUpActivator::OnBattleComplete(bool /*result*/) {
    model.ReducePowerUpDuration();
}

void PowerUpInstaller::InstallBindings(Container& container) {
    container.Bind<AntPowerUpActivator>();
    container.Bind<SoftCurrencyPowerUpActivator>();
}

}  // namespace battle
