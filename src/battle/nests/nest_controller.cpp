/*
 * Passes restore, revive and fight to the player's nest first and then to the enemy's. Restoring
 * or reviving also arms a fresh result in the nest model. When that result arrives, one army is
 * told that it won and the other that it lost.
 */
#include "battle/nests/nest_controller.h"

namespace battle {

NestController::NestController(NestModel& nestModel, PlayableNests& nests, IBattleLevelLoader& battleLevelLoader,
                               Scheduler& scheduler)
    : nestModel(nestModel),
      battleLevelLoader(battleLevelLoader),
      playerNest(nests.player),
      enemyNest(nests.enemy),
      tasks(scheduler) {}

void NestController::Restore() {
    playerNest.Service->Restore();
    enemyNest.Service->Restore();
    playerNest.Model->ResetDamage();
    enemyNest.Model->ResetDamage();
    WaitForResult();
}

void NestController::Revive() {
    playerNest.Service->Revive();
    enemyNest.Service->Revive();
    WaitForResult();
}

void NestController::Fight() {
    playerNest.Service->Fight();
    enemyNest.Service->Fight();
    nestModel.EndIfAnArmyIsEmpty();
}

void NestController::WaitForResult() {
    // Must come before the task starts, since CompleteFight waits on the completion that
    // PrepareFight makes.
    nestModel.PrepareFight();
    tasks.Run(AwaitResult());
}

Task<> NestController::AwaitResult() {
    PlayableFightResult result;
    try {
        result = co_await nestModel.CompleteFight();
    } catch (const Cancelled&) {
        co_return;  // A newer restore or revive waits instead.
    }
    playerNest.Service->Victory(result.IsWinner);
    enemyNest.Service->Victory(!result.IsWinner);
}

}  // namespace battle
