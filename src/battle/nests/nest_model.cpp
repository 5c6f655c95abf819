/*
 * Tracks one fight from preparation to result and computes the powers for the health bars.
 * PrepareFight makes a completion and subscribes to both armies, and CompleteFight hands out the
 * wait on it. An army that runs out of health, a skip, or an army found empty at the start leads
 * to Finish, which delivers the result and announces it. A completion that is present means a
 * fight is pending; Cancel and Finish remove it.
 */
#include "battle/nests/nest_model.h"

#include "battle/flow/nest_events.h"
#include "battle/powerups/battle_booster_models.h"

namespace battle {

NestModel::NestModel(INestEventsObserver& nestEvents, BattleStorageContainer& battleStorageContainer,
                     PlayerUpgradeProgressModel& upgradeModel, BattleBoosterModelContainer& boosters,
                     PlayableNests& nests)
    : playerNestModel(*nests.player.Model),
      enemyNestModel(*nests.enemy.Model),
      nestEvents(nestEvents),
      battleStorageContainer(battleStorageContainer),
      upgradeModel(upgradeModel),
      strengthBoosterModel(boosters.AntStrengthModel()) {}

// A waiter wakes with Cancelled instead of a result, so NestController sends no victory for the
// superseded fight. Does nothing when no fight is pending.
void NestModel::Cancel() {
    if (fightResultCompletion) fightResultCompletion->SetError(std::make_exception_ptr(Cancelled()));
    fightResultCompletion.reset();
}

void NestModel::PrepareFight() {
    Cancel();
    fightSources.Clear();
    fightSources += playerNestModel.OnHealthMaxCountChangeEvent().Subscribe([this] { playerHealthUpdated(); });
    fightSources += playerNestModel.OnHealthUpdateEvent().Subscribe([this] { playerHealthUpdated(); });
    fightSources += enemyNestModel.OnHealthMaxCountChangeEvent().Subscribe([this] { enemyHealthUpdated(); });
    fightSources += enemyNestModel.OnHealthUpdateEvent().Subscribe([this] { enemyHealthUpdated(); });
    fightSources += playerNestModel.OnHealthEmptyEvent().Subscribe([this] { EndFight(); });
    fightSources += enemyNestModel.OnHealthEmptyEvent().Subscribe([this] { EndFight(); });
    fightSources += strengthBoosterModel.OnActivate.Subscribe([this](bool) { playerDamageUpdated(); });
    fightSources += upgradeModel.OnPowerUpgradeEvent().Subscribe([this] { playerDamageUpdated(); });
    fightResultCompletion.emplace();
    // Raised by hand because the armies were filled before these subscriptions existed, so the
    // bars could otherwise keep showing the old powers.
    enemyHealthUpdated();
    playerHealthUpdated();
}

Task<PlayableFightResult> NestModel::CompleteFight() {
    nestEvents.FireFightBegin();
    return fightResultCompletion ? fightResultCompletion->Wait() : Completion<PlayableFightResult>().Wait();
}

void NestModel::EndFight() {
    // Damage received is the health lost: with 300 hit points in total and 120 left, it is 180.
    Finish({playerNestModel.HasAlivePlayables(), playerNestModel.DamageDone(),
            playerNestModel.TotalHealthCount() - playerNestModel.ActiveHealthCount()});
}

void NestModel::SkipBattle() {
    // Only a fight that waits for its end can be skipped; any other would be paid twice.
    if (!fightResultCompletion) return;
    Finish({true, enemyNestModel.TotalHealthCount(), SuperNumber()});
}

void NestModel::EndIfAnArmyIsEmpty() {
    // A damaged save may hold an army of no ants, and a level may name no enemy the arena knows.
    if (fightResultCompletion && (!playerNestModel.HasAlivePlayables() || !enemyNestModel.HasAlivePlayables())) {
        EndFight();
    }
}

void NestModel::Finish(const PlayableFightResult& result) {
    fightSources.Clear();
    // The member is emptied before the result goes out, so code that runs in response finds no
    // pending fight, and a further SkipBattle or EndIfAnArmyIsEmpty does nothing.
    const std::optional<Completion<PlayableFightResult>> pending = std::exchange(fightResultCompletion, std::nullopt);
    if (pending) pending->Set(result);
    nestEvents.FireFightComplete(result);
}

void NestModel::Dispose() {
    fightSources.Clear();
    Cancel();
}

// Hit points left times average damage, divided by 100: 200 hit points at an average of 50 give
// 100.
SuperNumber NestModel::PlayerActivePower() {
    return playerNestModel.ActiveHealthCount() * battleStorageContainer.GetPlayerAverageDamage() / SuperNumber(100);
}

SuperNumber NestModel::PlayerTotalPower() {
    return playerNestModel.TotalHealthCount() * battleStorageContainer.PlayerTotalAverageDamage() / SuperNumber(100);
}

SuperNumber NestModel::EnemyActivePower() {
    return enemyNestModel.ActiveHealthCount() * battleStorageContainer.GetEnemyAverageDamage() / SuperNumber(100);
}

SuperNumber NestModel::EnemyTotalPower() {
    return enemyNestModel.TotalHealthCount() * battleStorageContainer.EnemyTotalAverageDamage() / SuperNumber(100);
}

}  // namespace battle
