#pragma once

#include "battle/flow/battle_main_interfaces.h"
#include "battle/flow/playable_camera.h"
#include "engine/async/task_scope.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"

namespace battle {

class BattleMainView;
class IBattleMainEventManager;
class IBattleMainModel;
class INestEvents;
class NestCommandsFactory;
struct PlayableFightResult;

/// The battle's spine: restores the armies, starts the fight, turns its end into a reward and announces it. The
/// screens drive it through its narrow interfaces. One for the arena.
class BattleMainController final : public IBattleMainController, public IInitializable {
public:
    BattleMainController(BattleMainView& view, IBattleMainModel& model, NestCommandsFactory& commandsFactory,
                         IBattleMainEventManager& eventManager, INestEvents& nestEvents,
                         IPlayableCamera& playableCamera, Scheduler& scheduler, Log& log);

    void Initialize() override;
    void RestoreBattle() override;
    void LoadNextBattle() override;
    void ReviveBattle() override;
    void StartBattle() override;
    void SkipBattle() override;

private:
    void OnFightComplete(const PlayableFightResult& result);
    Task<> AnnounceResult(PlayableFightResult result);
    void MoveCamera(CameraPositionTypes pose, bool animated);

    BattleMainView& view;
    IBattleMainModel& model;
    NestCommandsFactory& commandsFactory;
    IBattleMainEventManager& eventManager;
    INestEvents& nestEvents;
    IPlayableCamera& playableCamera;
    Log& log;
    Subscription fightComplete;
    TaskScope tasks;
};

}  // namespace battle
