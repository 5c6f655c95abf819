#pragma once

#include <optional>

#include "battle/flow/playable_camera.h"
#include "battle/nests/playable_nest.h"
#include "battle/upgrades/upgrade_purchases.h"
#include "core/shared_enums.h"
#include "engine/async/completion.h"
#include "engine/async/task_scope.h"
#include "engine/di/roles.h"

namespace battle {

class BattleStrengthBoosterModel;
class BattleBoosterModelContainer;

struct BattleGameConstants {
    static constexpr int REVIVES_COUNT = 1;
    static constexpr int LEVELS_BEFORE_SKIP = 3;
    static constexpr int LOSE_GEMS_FOR_MULTIPLY_REWARD = 30;
    static constexpr int LOSE_REWARD_WITH_GEM_MULTIPLIER = 5;
    static constexpr int LOSE_REWARD_WITH_ADS_MULTIPLIER = 3;
    static constexpr int BOSS_REWARD_WITH_ADS_MULTIPLIER = 3;
    static constexpr int NORMAL_GEMS_FOR_MULTIPLY_REWARD = 30;
    static constexpr int NORMAL_REWARD_WITH_GEM_MULTIPLIER = 5;
    static constexpr int NORMAL_REWARD_WITH_ADS_MULTIPLIER = 3;
};

struct BattleRewardData {
    SuperNumber reward;
    ResourceType resourceType = ResourceType::soft;
};

/// The scene's pause between the end of a fight and its announcement.
class BattleMainView : public Component {
public:
    void Describe(Archive& archive) override;
    float EndFightDelay() const { return endFightDelay; }

private:
    float endFightDelay = 1;
};

class IBattleMainModelInfo {
public:
    virtual ~IBattleMainModelInfo() = default;
    /// The reward of the last completed fight.
    virtual BattleRewardData GenerateReward() const = 0;
};

class IBattleMainModel : public IBattleMainModelInfo {
public:
    virtual void CreateBattleReward(const PlayableFightResult& result) = 0;
};

/// Turns a fight's result into its reward: gems for a won boss level, else sugar worth the damage dealt. One for the
/// arena, from "settings/battle/main".
class BattleMainModel final : public BaseModel, public IBattleMainModel {
public:
    void Describe(Archive& archive);
    void InjectLevelInfo(IBattleLevelInfo& info) { levelInfo = &info; }
    void Construct(DataContainer& dataContainer, IBattleLevelInfo& info, Log& givenLog) {
        InjectLevelInfo(info);
        log = &givenLog;
        BaseModel::Construct(dataContainer);
    }

    /// A level type that is neither default nor boss is logged, and pays as a default level.
    void CreateBattleReward(const PlayableFightResult& result) override;
    BattleRewardData GenerateReward() const override { return rewardData; }

private:
    int gemReward = 10;
    BattleRewardData rewardData;
    IBattleLevelInfo* levelInfo = nullptr;
    Log* log = nullptr;
};

/// The battle's four moments, for every screen that follows it.
class IBattleMainEvents {
public:
    virtual ~IBattleMainEvents() = default;
    virtual const Event<>& BattleRestoreEvent() const = 0;
    virtual const Event<>& BattleStartEvent() const = 0;
    virtual const Event<>& BattleReviveEvent() const = 0;
    virtual const Event<bool>& BattleCompleteEvent() const = 0;
};

class IBattleMainEventManager {
public:
    virtual ~IBattleMainEventManager() = default;
    virtual void FireBattleComplete(bool isWinner) = 0;
    virtual void FireBattleRevive() = 0;
    virtual void FireBattleRestore() = 0;
    virtual void FireBattleStart() = 0;
};

class BattleMainEventManager final : public IBattleMainEventManager, public IBattleMainEvents {
public:
    void FireBattleComplete(bool isWinner) override { complete(isWinner); }
    void FireBattleRevive() override { revive(); }
    void FireBattleRestore() override { restore(); }
    void FireBattleStart() override { start(); }
    const Event<>& BattleRestoreEvent() const override { return restore; }
    const Event<>& BattleStartEvent() const override { return start; }
    const Event<>& BattleReviveEvent() const override { return revive; }
    const Event<bool>& BattleCompleteEvent() const override { return complete; }

private:
    Event<> restore;
    Event<> start;
    Event<> revive;
    Event<bool> complete;
};

class INestEvents {
public:
    virtual ~INestEvents() = default;
    virtual const Event<>& OnFightBegin() const = 0;
    virtual const Event<const PlayableFightResult&>& OnFightComplete() const = 0;
};

class INestEventsObserver {
public:
    virtual ~INestEventsObserver() = default;
    virtual void FireFightComplete(const PlayableFightResult& result) = 0;
    virtual void FireFightBegin() = 0;
};

class NestEvents final : public INestEvents, public INestEventsObserver {
public:
    const Event<>& OnFightBegin() const override { return begin; }
    const Event<const PlayableFightResult&>& OnFightComplete() const override { return complete; }
    void FireFightComplete(const PlayableFightResult& result) override { complete(result); }
    void FireFightBegin() override { begin(); }

private:
    Event<> begin;
    Event<const PlayableFightResult&> complete;
};

class INestModelInfo {
public:
    virtual ~INestModelInfo() = default;
    virtual SuperNumber PlayerActivePower() = 0;
    virtual SuperNumber PlayerTotalPower() = 0;
    virtual SuperNumber EnemyActivePower() = 0;
    virtual SuperNumber EnemyTotalPower() = 0;
    virtual const Event<>& OnPlayerHealthUpdateEvent() const = 0;
    virtual const Event<>& OnEnemyHealthUpdateEvent() const = 0;
    virtual const Event<>& OnPlayerDamageUpdateEvent() const = 0;
    virtual const Event<>& OnEnemyDamageUpdateEvent() const = 0;
};

/// Waits for the end of the fight of both nests and knows the powers the health bars show. One for the arena.
class NestModel final : public INestModelInfo, public IDisposable {
public:
    NestModel(INestEventsObserver& nestEvents, BattleStorageContainer& battleStorageContainer,
              PlayerUpgradeProgressModel& upgradeModel, BattleBoosterModelContainer& boosters);

    void Init(IPlayableNestModel& player, IPlayableNestModel& enemy);
    /// Cancels a result still pending and waits for a new one.
    void PrepareFight();
    /// Announces the fight's beginning; the task ends with the result, or throws `Cancelled` when it is superseded.
    Task<PlayableFightResult> CompleteFight();
    /// Ends the fight at once as a win worth the enemy's whole health.
    void SkipBattle();
    /// Ends a fight that starts with an army that has no living unit, which no blow would ever end.
    void EndIfAnArmyIsEmpty();
    /// Each army's health and damage.
    IPlayableNestModel& PlayerHealth() const { return *playerNestModel; }
    IPlayableNestModel& EnemyHealth() const { return *enemyNestModel; }
    void Dispose() override;

    SuperNumber PlayerActivePower() override;
    SuperNumber PlayerTotalPower() override;
    SuperNumber EnemyActivePower() override;
    SuperNumber EnemyTotalPower() override;
    const Event<>& OnPlayerHealthUpdateEvent() const override { return playerHealthUpdated; }
    const Event<>& OnEnemyHealthUpdateEvent() const override { return enemyHealthUpdated; }
    const Event<>& OnPlayerDamageUpdateEvent() const override { return playerDamageUpdated; }
    const Event<>& OnEnemyDamageUpdateEvent() const override { return enemyDamageUpdated; }

private:
    void Cancel();
    void EndFight();
    void Finish(const PlayableFightResult& result);

    INestEventsObserver& nestEvents;
    BattleStorageContainer& battleStorageContainer;
    PlayerUpgradeProgressModel& upgradeModel;
    BattleStrengthBoosterModel& strengthBoosterModel;
    IPlayableNestModel* playerNestModel = nullptr;
    IPlayableNestModel* enemyNestModel = nullptr;
    std::optional<Completion<PlayableFightResult>> fightResultCompletion;
    Subscriptions fightSources;
    Event<> playerHealthUpdated;
    Event<> enemyHealthUpdated;
    Event<> playerDamageUpdated;
    Event<> enemyDamageUpdated;
};

/// Holds both nests and tells them what the battle asks for. One for the arena.
class NestController {
public:
    NestController(NestModel& nestModel, PlayableNestFactory& factory, IBattleLevelLoader& battleLevelLoader,
                   Scheduler& scheduler);

    void Restore();
    void Revive();
    void Fight();
    void LoadNextLevel() { battleLevelLoader.LoadNext(); }
    void SkipLevel() { nestModel.SkipBattle(); }
    NestModel& Model() { return nestModel; }

private:
    void WaitForResult();
    Task<> AwaitResult();

    NestModel& nestModel;
    IBattleLevelLoader& battleLevelLoader;
    PlayableNest playerNest;
    PlayableNest enemyNest;
    TaskScope tasks;
};

template <void (NestController::*Step)()>
class NestCommand final : public ICommand {
public:
    explicit NestCommand(NestController& controller) : controller(controller) {}
    void Execute() override { (controller.*Step)(); }

private:
    NestController& controller;
};

using NestFightCommand = NestCommand<&NestController::Fight>;
using NestLoadNextCommand = NestCommand<&NestController::LoadNextLevel>;
using NestRestoreCommand = NestCommand<&NestController::Restore>;
using NestReviveCommand = NestCommand<&NestController::Revive>;
using NestSkipCommand = NestCommand<&NestController::SkipLevel>;

/// A new command for every step.
class NestCommandsFactory {
public:
    explicit NestCommandsFactory(NestController& controller) : controller(controller) {}

    template <class T>
    std::unique_ptr<ICommand> Create() {
        return std::make_unique<T>(controller);
    }

private:
    NestController& controller;
};

class IBattleStartable {
public:
    virtual ~IBattleStartable() = default;
    virtual void StartBattle() = 0;
};

class IBattleLoadable {
public:
    virtual ~IBattleLoadable() = default;
    /// The next level, restored.
    virtual void LoadNextBattle() = 0;
};

class IBattleRevivable {
public:
    virtual ~IBattleRevivable() = default;
    virtual void ReviveBattle() = 0;
};

class IBattleSkippable {
public:
    virtual ~IBattleSkippable() = default;
    virtual void SkipBattle() = 0;
};

class IBattleRestorable {
public:
    virtual ~IBattleRestorable() = default;
    virtual void RestoreBattle() = 0;
};

class IBattleMainController : public IBattleStartable,
                              public IBattleLoadable,
                              public IBattleRevivable,
                              public IBattleSkippable,
                              public IBattleRestorable {};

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
