/*
 * Runs the battle step by step: every step but the skip sends the camera to a pose, executes
 * freshly made nest commands and then raises the matching battle event, so listeners are called
 * after the commands have returned. The end of a fight comes the other way, through the nest
 * events, and is turned into a reward and then announced. Camera moves and the announcement run as
 * tasks of one scope, so no step waits for them.
 */
#include "battle/flow/battle_main_controller.h"

#include "battle/flow/battle_main_event_manager.h"
#include "battle/flow/battle_main_model.h"
#include "battle/flow/battle_main_view.h"
#include "battle/flow/nest_events.h"
#include "battle/nests/nest_controller.h"
#include "engine/async/when.h"
#include "engine/base/log.h"

namespace battle {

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

// Subscribes before the first restore, so no fight can end unheard.
void BattleMainController::Initialize() {
    fightComplete =
        nestEvents.OnFightComplete().Subscribe([this](const PlayableFightResult& result) { OnFightComplete(result); });
    RestoreBattle();
}

void BattleMainController::MoveCamera(CameraPositionTypes pose, bool animated) {
    tasks.Run(playableCamera.MoveCamera(pose, animated));
}

void BattleMainController::RestoreBattle() {
    MoveCamera(CameraPositionTypes::Idle, false);
    commandsFactory.Create<NestRestoreCommand>()->Execute();
    eventManager.FireBattleRestore();
}

// The load precedes the restore; the other order would restore the armies ahead of the level
// change.
void BattleMainController::LoadNextBattle() {
    MoveCamera(CameraPositionTypes::Idle, false);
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

// The reward is stored first, because `GenerateReward` hands out whatever was stored last and
// listeners to the completion may ask for it.
void BattleMainController::OnFightComplete(const PlayableFightResult& result) {
    model.CreateBattleReward(result);
    tasks.Run(AnnounceResult(result));
}

// Takes its own copy of the result, since the coroutine outlives the event call that lent the
// reference.
Task<> BattleMainController::AnnounceResult(PlayableFightResult result) {
    // The longer wait decides: a camera move of 1 second and a pause of 3 announce the result
    // after 3.
    co_await WhenAll(playableCamera.MoveCamera(CameraPositionTypes::Idle, true), tasks.Delay(view.EndFightDelay()));
    eventManager.FireBattleComplete(result.IsWinner);
    log.Info("{}", result.ToString());
}

}  // namespace battle
