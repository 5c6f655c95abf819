#include "battle/powerups/power_up_activators.h"

#include "battle/entities/playable_entity.h"
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/nests/playable_nest.h"
#include "battle/nests/playable_storage.h"
#include "engine/engine.h"

namespace battle {

AntPowerUpActivator::AntPowerUpActivator(BattleStorageContainer& battleStorageContainer, INestSpawner& nestSpawner,
                                         Scheduler& scheduler)
    : nestSpawner(nestSpawner), playableObservableStorage(battleStorageContainer.PlayerStorage()), tasks(scheduler) {}

void AntPowerUpActivator::AddAnts(PlayableEntityType type, int count, float delay) {
    if (count > 0) tasks.Run(SpawnAnts(type, count, delay));
}

Task<> AntPowerUpActivator::SpawnAnts(PlayableEntityType type, int count, float delay) {
    const std::string key = PlayableEntityKeys::TypeToString(type);
    for (int i = 0; i < count; ++i) {
        playableObservableStorage.Add(nestSpawner.Spawn(key));
        co_await tasks.Delay(delay);
    }
}

void SoftCurrencyPowerUpActivator::Apply(SuperNumber amount) {
    battleCurrencyProgress.AddCurrency(amount);
}

void PowerUpInstaller::InstallBindings(Scene& scene) {
    Container& container = scene.GetContainer();
    container.Bind<AntPowerUpActivator>();
    container.Bind<SoftCurrencyPowerUpActivator>();
}

}  // namespace battle
