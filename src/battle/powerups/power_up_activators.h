#pragma once

#include "battle/entities/playable_entity_types.h"
#include "battle/fwd.h"
#include "core/numbers/super_number.h"
#include "engine/async/task_scope.h"

namespace battle {

class BattleStorageContainer;
class INestSpawner;
class IBattleCurrencyProgress;
class PlayableObservableStorage;

/// Sends extra units into the player's army, one after another. One for the arena.
class AntPowerUpActivator {
public:
    AntPowerUpActivator(BattleStorageContainer& battleStorageContainer, INestSpawner& nestSpawner,
                        Scheduler& scheduler);

    /// Each unit is followed by the wait, the last one too; once begun, it goes on to the end.
    void AddAnts(PlayableEntityType type, int count, float delay);

private:
    Task<> SpawnAnts(PlayableEntityType type, int count, float delay);

    INestSpawner& nestSpawner;
    PlayableObservableStorage& playableObservableStorage;
    TaskScope tasks;
};

/// Credits the sugar of a power-up, with the income multiplier.
class SoftCurrencyPowerUpActivator {
public:
    explicit SoftCurrencyPowerUpActivator(IBattleCurrencyProgress& battleCurrencyProgress)
        : battleCurrencyProgress(battleCurrencyProgress) {}

    void Apply(SuperNumber amount);
    void Apply(int amount) { Apply(SuperNumber(amount)); }

private:
    IBattleCurrencyProgress& battleCurrencyProgress;
};

/// Binds the activators in the arena, where both its armies and the interface's widget reach them.
struct PowerUpInstaller {
    static void InstallBindings(Scene& scene);
};

}  // namespace battle
