/*
 * Runs a battle from the restored field to the announced result. NestController readies both
 * armies and waits on a completion held by NestModel, which settles it when an army's health runs
 * out, when the battle is skipped, or when an army is empty at the start. The same result then
 * goes out as an event to BattleMainController, which fixes the reward, moves the camera back and
 * announces the end. Every restore or revive prepares a new completion and cancels the wait before
 * it.
 */
#include "battle/flow/battle_main.h"

#include "battle/powerups/battle_booster_models.h"
#include "engine/assets/archive.h"
#include "engine/async/when.h"
#include "engine/base/log.h"

namespace battle {

void BattleMainView::Describe(Archive& archive) {
    archive.Field("endFightDelay", endFightDelay);
}

void BattleMainModel::Describe(Archive& archive) {
    archive.Field("gemReward", gemReward);
}

// Only a won boss fight pays gems. A lost one falls through to the last line and pays for the
// damage dealt, as a default level does whether won or lost.
void BattleMainModel::CreateBattleReward(const PlayableFightResult& result) {
    const int type = levelInfo->LevelType();
    if (type == static_cast<int>(BattleLevelTypes::Boss) && result.IsWinner) {
        rewardData = {SuperNumber(gemReward), ResourceType::gem};
        return;
    }
    // An unknown type would leave the fight unannounced and the arena stuck; it pays as a default level does.
    if (type != static_cast<int>(BattleLevelTypes::Default) && type != static_cast<int>(BattleLevelTypes::Boss))
        log->Error("The battle level type {} is unknown; it is paid as a default level", type);
    rewardData = {result.DamageDeal, ResourceType::soft};
}

NestModel::NestModel(INestEventsObserver& nestEvents, BattleStorageContainer& battleStorageContainer,
                     PlayerUpgradeProgressModel& upgradeModel, BattleBoosterModelContainer& boosters)
    : nestEvents(nestEvents),
      battleStorageContainer(battleStorageContainer),
      upgradeModel(upgradeModel),
      strengthBoosterModel(boosters.AntStrengthModel()) {}

// Must run before PrepareFight and the power queries, which dereference both pointers.
// NestController does it in its constructor.
void NestModel::Init(IPlayableNestModel& player, IPlayableNestModel& enemy) {
    playerNestModel = &player;
    enemyNestModel = &enemy;
}

// The error reaches whoever awaits the fight as Cancelled, which AwaitResult takes as a quiet end.
// With no fight pending, this does nothing.
void NestModel::Cancel() {
    if (fightResultCompletion) fightResultCompletion->SetError(std::make_exception_ptr(Cancelled()));
    fightResultCompletion.reset();
}

void NestModel::PrepareFight() {
    Cancel();
    // Subscriptions of the previous round go first; otherwise a revive would leave two sets, and
    // each health change would be announced twice.
    fightSources.Clear();
    fightSources += playerNestModel->OnHealthMaxCountChangeEvent().Subscribe([this] { playerHealthUpdated(); });
    fightSources += playerNestModel->OnHealthUpdateEvent().Subscribe([this] { playerHealthUpdated(); });
    fightSources += enemyNestModel->OnHealthMaxCountChangeEvent().Subscribe([this] { enemyHealthUpdated(); });
    fightSources += enemyNestModel->OnHealthUpdateEvent().Subscribe([this] { enemyHealthUpdated(); });
    // Either army running out ends the fight; EndFight works out who won from who is still alive.
    fightSources += playerNestModel->OnHealthEmptyEvent().Subscribe([this] { EndFight(); });
    fightSources += enemyNestModel->OnHealthEmptyEvent().Subscribe([this] { EndFight(); });
    fightSources += strengthBoosterModel.OnActivate.Subscribe([this](bool) { playerDamageUpdated(); });
    fightSources += upgradeModel.OnPowerUpgradeEvent().Subscribe([this] { playerDamageUpdated(); });
    fightResultCompletion.emplace();
    // Fired once by hand, so that listeners show the starting health without waiting for the first
    // hit.
    enemyHealthUpdated();
    playerHealthUpdated();
}

// Not a coroutine itself, so the begin event fires during the call, before the wait is handed out.
// PrepareFight has to come first, since it creates the completion that Finish will set.
Task<PlayableFightResult> NestModel::CompleteFight() {
    nestEvents.FireFightBegin();
    return fightResultCompletion ? fightResultCompletion->Wait() : Completion<PlayableFightResult>().Wait();
}

void NestModel::EndFight() {
    // The player wins with at least one unit alive, so a fight that empties both armies is a loss.
    // The last value is the health lost: 500 in total with 120 active gives 380.
    Finish({playerNestModel->HasAlivePlayables(), playerNestModel->DamageDone(),
            playerNestModel->TotalHealthCount() - playerNestModel->ActiveHealthCount()});
}

void NestModel::SkipBattle() {
    // Only a fight that waits for its end can be skipped; any other would be paid twice.
    if (!fightResultCompletion) return;
    // Reported as a win with the enemy's whole health as damage dealt and no health lost by the
    // player.
    Finish({true, enemyNestModel->TotalHealthCount(), SuperNumber()});
}

void NestModel::EndIfAnArmyIsEmpty() {
    // A damaged save may hold an army of no ants, and a level may name no enemy the arena knows.
    if (fightResultCompletion && (!playerNestModel->HasAlivePlayables() || !enemyNestModel->HasAlivePlayables())) {
        EndFight();
    }
}

void NestModel::Finish(const PlayableFightResult& result) {
    // Unsubscribing first keeps a second empty-health event from ending the same fight again.
    fightSources.Clear();
    // Taken out of the member before it is set, so code that runs in response already sees no
    // pending fight: SkipBattle returns early, and a completion made by a new PrepareFight is not
    // wiped here.
    const std::optional<Completion<PlayableFightResult>> pending = std::exchange(fightResultCompletion, std::nullopt);
    if (pending) pending->Set(result);
    nestEvents.FireFightComplete(result);
}

void NestModel::Dispose() {
    fightSources.Clear();
    Cancel();
}

// Health times average damage, over 100: 200 active health at an average of 15 gives 30. The total
// variants use the full health and the total average instead.
SuperNumber NestModel::PlayerActivePower() {
    return playerNestModel->ActiveHealthCount() * battleStorageContainer.GetPlayerAverageDamage() / SuperNumber(100);
}

SuperNumber NestModel::PlayerTotalPower() {
    return playerNestModel->TotalHealthCount() * battleStorageContainer.PlayerTotalAverageDamage() / SuperNumber(100);
}

SuperNumber NestModel::EnemyActivePower() {
    return enemyNestModel->ActiveHealthCount() * battleStorageContainer.GetEnemyAverageDamage() / SuperNumber(100);
}

SuperNumber NestModel::EnemyTotalPower() {
    return enemyNestModel->TotalHealthCount() * battleStorageContainer.EnemyTotalAverageDamage() / SuperNumber(100);
}

NestController::NestController(NestModel& nestModel, PlayableNestFactory& factory,
                               IBattleLevelLoader& battleLevelLoader, Scheduler& scheduler)
    : nestModel(nestModel),
      battleLevelLoader(battleLevelLoader),
      playerNest(factory.CreatePlayer()),
      enemyNest(factory.CreateEnemy()),
      tasks(scheduler) {
    nestModel.Init(*playerNest.Model, *enemyNest.Model);
}

// Unlike Revive, this also resets the damage of both armies, and does so before the new wait
// begins.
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
    // Checked only after both armies have been told to fight.
    nestModel.EndIfAnArmyIsEmpty();
}

void NestController::WaitForResult() {
    // Has to precede the new wait: it cancels the old one and creates the completion that
    // CompleteFight waits on.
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
    // Reached only by a fight that really ended; each army is told the opposite outcome.
    playerNest.Service->Victory(result.IsWinner);
    enemyNest.Service->Victory(!result.IsWinner);
}

BattleMainController::BattleMainController(BattleMainView& view, IBattleMainModel& model,
                                           NestCommandsFactory& commandsFactory, IBattleMainEventManager& eventManager,
                                           INestEvents& nestEvents, IPlayableCamera& playableCamera,
                                           Scheduler& scheduler, Log& log)
    : view(view),
      model(model),
      commandsFactory(commandsFactory),
      eventManager(eventManager),
      nestEvents(nestEvents),
      playableCamera(playableCamera),
      log(log),
      tasks(scheduler) {}

void BattleMainController::Initialize() {
    // Subscribed before the first restore, so that no result can be missed.
    fightComplete =
        nestEvents.OnFightComplete().Subscribe([this](const PlayableFightResult& result) { OnFightComplete(result); });
    RestoreBattle();
}

// Does not wait for the camera to arrive; the caller's commands and events go ahead meanwhile.
void BattleMainController::MoveCamera(CameraPositionTypes pose, bool animated) {
    tasks.Run(playableCamera.MoveCamera(pose, animated));
}

void BattleMainController::RestoreBattle() {
    MoveCamera(CameraPositionTypes::Idle, false);
    commandsFactory.Create<NestRestoreCommand>()->Execute();
    eventManager.FireBattleRestore();
}

void BattleMainController::LoadNextBattle() {
    MoveCamera(CameraPositionTypes::Idle, false);
    // The level moves on before the restore, which would otherwise still run under the old number.
    commandsFactory.Create<NestLoadNextCommand>()->Execute();
    commandsFactory.Create<NestRestoreCommand>()->Execute();
    eventManager.FireBattleRestore();
}

void BattleMainController::ReviveBattle() {
    MoveCamera(CameraPositionTypes::Idle, true);
    commandsFactory.Create<NestReviveCommand>()->Execute();
    eventManager.FireBattleRevive();
}

void BattleMainController::StartBattle() {
    MoveCamera(CameraPositionTypes::Fight, true);
    commandsFactory.Create<NestFightCommand>()->Execute();
    eventManager.FireBattleStart();
}

void BattleMainController::SkipBattle() {
    commandsFactory.Create<NestSkipCommand>()->Execute();
}

void BattleMainController::OnFightComplete(const PlayableFightResult& result) {
    // Stored before the announcement, so that the reward is ready when the completion event fires.
    model.CreateBattleReward(result);
    tasks.Run(AnnounceResult(result));
}

// Takes the result by value, because the coroutine outlives the event call that the reference came
// from.
Task<> BattleMainController::AnnounceResult(PlayableFightResult result) {
    // The slower of the two decides: a camera move of 1 and a delay of 2 announce the result after
    // 2.
    co_await WhenAll(playableCamera.MoveCamera(CameraPositionTypes::Idle, true), tasks.Delay(view.EndFightDelay()));
    eventManager.FireBattleComplete(result.IsWinner);
    log.Info("{}", result.ToString());
}

}  // namespace battle
