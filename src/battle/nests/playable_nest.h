#pragma once

#include "battle/entities/playable_entity.h"
#include "battle/flow/battle_levels.h"
#include "battle/nests/playable_storage.h"
#include "battle/upgrades/player_upgrade_progress_model.h"

namespace battle {

class PlayableSpawnService;

/// How a fight ended, as the player's army saw it.
struct PlayableFightResult {
    bool IsWinner = false;
    SuperNumber DamageDeal;
    SuperNumber DamageReceive;

    /// Three lines: the flag, the damage dealt and the damage received.
    std::string ToString() const;
};

/// The states into which the nests put units, by their names in the units' state graph. In the arena's scene.
class PlayableStatesView : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(StateGraph& states);

    State* IdleState() const { return idleState; }
    State* SearchState() const { return searchState; }
    State* SpawnState() const { return spawnState; }
    State* FightState() const { return fightState; }
    State* VictoryState() const { return victoryState; }
    State* DieState() const { return dieState; }

private:
    std::array<std::string, 6> names{"idle", "search", "spawn", "fight", "victory", "die"};
    State* idleState = nullptr;
    State* searchState = nullptr;
    State* spawnState = nullptr;
    State* fightState = nullptr;
    State* victoryState = nullptr;
    State* dieState = nullptr;
};

/// Where an army stands: the slots of a formation on the same node, on the ground, and the node its units go under.
class PlayableFormationView : public Component {
public:
    void Describe(Archive& archive) override;

    Node& ParentRoot() const { return *parentRoot; }
    virtual FormationData GetPositionForAnt(int index) const;

protected:
    void OnLoad() override;

private:
    std::string parentRootName;
    Node* parentRoot = nullptr;
    const Formation* formation = nullptr;
};

class EnemyFormationView final : public PlayableFormationView {};

/// The player's slots, reordered by an indexer, and the point where ants that join later appear.
class PlayerFormationView final : public PlayableFormationView {
public:
    void Describe(Archive& archive) override;

    FormationData SpawnFormationData() const;
    FormationData GetPositionForAnt(int index) const override;

protected:
    void OnLoad() override;

private:
    std::string spawnPointName = "spawnPoint";
    Node* spawnPoint = nullptr;
    FormationIndexer playerFormationIndexer;
};

/// Puts a fresh unit on its slot, in a state, with events of its own.
struct ConfigurationService {
    static PlayableEntity& Configure(PlayableEntity& playable, const FormationData& initialFormation,
                                     const FormationData& activeFormation, State* spawnState);
};

/// Gives the player's units the damage and hit points of the army's upgrades.
class PlayerConfigurationService {
public:
    explicit PlayerConfigurationService(PlayerUpgradeProgressModel& playerUpgrade) : playerUpgrade(playerUpgrade) {}

    void ConfigureDamage(PlayableEntity& entity);
    /// Also heals it fully.
    void ConfigureHealth(PlayableEntity& entity);

private:
    IPlayerUpgrade& playerUpgrade;
};

/// Gives an enemy its level's factors, grown by the loop circle.
class EnemyConfigurationService {
public:
    explicit EnemyConfigurationService(EnemyUpgradeProgressModel& enemyUpgrade) : enemyUpgrade(enemyUpgrade) {}

    void ApplyModifiers(PlayableEntity& entity, float attackModifier, float healthModifier);

private:
    IEnemyUpgrade& enemyUpgrade;
};

class INestSpawner {
public:
    virtual ~INestSpawner() = default;
    /// A player unit on the next slot, not yet in the army.
    virtual PlayableEntity& Spawn(const std::string& key) = 0;
};

/// Ants that join the army after a restore: they walk from the spawn point to the slot after the last unit, or, when a
/// fight is under way, join it at once.
class PlayerNestSpawner final : public INestSpawner {
public:
    PlayerNestSpawner(PlayerFormationView& playerFormationView, PlayableStatesView& playableStatesView,
                      BattleStorageContainer& storages, PlayerConfigurationService& playerConfigurationService,
                      PlayableSpawnService& poolSpawner)
        : playerFormationView(playerFormationView),
          playableStatesView(playableStatesView),
          storages(storages),
          playerConfigurationService(playerConfigurationService),
          poolSpawner(poolSpawner) {}

    PlayableEntity& Spawn(const std::string& key) override;

private:
    PlayerFormationView& playerFormationView;
    PlayableStatesView& playableStatesView;
    BattleStorageContainer& storages;
    PlayerConfigurationService& playerConfigurationService;
    PlayableSpawnService& poolSpawner;
};

class IRestoreService {
public:
    virtual ~IRestoreService() = default;
    virtual void Restore() = 0;
};

class IReviveService {
public:
    virtual ~IReviveService() = default;
    virtual void Revive() = 0;
};

class IFightService {
public:
    virtual ~IFightService() = default;
    virtual void Fight() = 0;
};

class IVictoryService {
public:
    virtual ~IVictoryService() = default;
    virtual void Victory(bool isWin) = 0;
};

/// Keeps a standing army in step with its upgrades; it has no operations of its own.
class IUpgradeService {
public:
    virtual ~IUpgradeService() = default;
};

class IPlayableNestService : public IRestoreService,
                             public IReviveService,
                             public IFightService,
                             public IVictoryService {};

class IPlayableNestModel : public IStorageDamageModel, public IStorageHealthModel {
public:
    /// The army's fight as it stands: won while it has hit points left.
    PlayableFightResult GenerateFightReport() const {
        return {ActiveHealthCount() > SuperNumber(), DamageDone(), TotalHealthCount() - ActiveHealthCount()};
    }
};

/// One army's bookkeeping: its health and its damage.
class PlayableNestModel final : public IPlayableNestModel {
public:
    PlayableNestModel(std::unique_ptr<StorageHealthModel> healthModel, std::unique_ptr<StorageDamageModel> damageModel)
        : healthModel(std::move(healthModel)), damageModel(std::move(damageModel)) {}

    SuperNumber DamageDone() const override { return damageModel->DamageDone(); }
    void ResetDamage() override { damageModel->ResetDamage(); }
    bool HasAlivePlayables() const override { return healthModel->HasAlivePlayables(); }
    SuperNumber ActiveHealthCount() const override { return healthModel->ActiveHealthCount(); }
    SuperNumber TotalHealthCount() const override { return healthModel->TotalHealthCount(); }
    const Event<>& OnHealthMaxCountChangeEvent() const override { return healthModel->OnHealthMaxCountChangeEvent(); }
    const Event<>& OnHealthUpdateEvent() const override { return healthModel->OnHealthUpdateEvent(); }
    const Event<>& OnHealthEmptyEvent() const override { return healthModel->OnHealthEmptyEvent(); }

private:
    std::unique_ptr<StorageHealthModel> healthModel;
    std::unique_ptr<StorageDamageModel> damageModel;
};

/// An army's operations: restore, revive, fight and the end of a fight, and the upgrades of the standing army.
class PlayableNestService final : public IPlayableNestService {
public:
    /// An army with no upgrades takes no upgrade service.
    PlayableNestService(std::unique_ptr<IRestoreService> restoreService, std::unique_ptr<IReviveService> reviveService,
                        std::unique_ptr<IUpgradeService> upgradeService, std::unique_ptr<IFightService> fightService,
                        std::unique_ptr<IVictoryService> victoryService)
        : restoreService(std::move(restoreService)),
          upgradeService(std::move(upgradeService)),
          reviveService(std::move(reviveService)),
          fightService(std::move(fightService)),
          victoryService(std::move(victoryService)) {}

    void Restore() override { restoreService->Restore(); }
    void Revive() override { reviveService->Revive(); }
    void Fight() override { fightService->Fight(); }
    void Victory(bool isWinner) override { victoryService->Victory(isWinner); }

private:
    std::unique_ptr<IRestoreService> restoreService;
    std::unique_ptr<IUpgradeService> upgradeService;
    std::unique_ptr<IReviveService> reviveService;
    std::unique_ptr<IFightService> fightService;
    std::unique_ptr<IVictoryService> victoryService;
};

struct PlayableNest {
    std::unique_ptr<PlayableNestService> Service;
    std::unique_ptr<PlayableNestModel> Model;
};

/// What the services of the two nests work with; all of it lives in the arena's scene.
struct NestServices {
    PlayerFormationView& playerFormationView;
    EnemyFormationView& enemyFormationView;
    PlayableStatesView& playableStatesView;
    PlayerUpgradeProgressModel& playerUpgradeProgress;
    IEnemyUpgradeProgress& enemyUpgradeProgress;
    PlayerConfigurationService& playerConfigurationService;
    EnemyConfigurationService& enemyConfigurationService;
    PlayableSpawnService& playableSpawnService;
    INestSpawner& nestSpawner;
    BattleStorageContainer& storages;
    IBattleLevelGenerator& levelGenerator;
    IBattleLevelProgress& levelProgress;
    Log& log;
};

/// Builds the two nests over the arena's storages. One for the arena.
class PlayableNestFactory {
public:
    PlayableNestFactory(PlayerFormationView& playerFormationView, EnemyFormationView& enemyFormationView,
                        PlayableStatesView& playableStatesView, PlayerUpgradeProgressModel& playerUpgradeProgress,
                        IEnemyUpgradeProgress& enemyUpgradeProgress,
                        PlayerConfigurationService& playerConfigurationService,
                        EnemyConfigurationService& enemyConfigurationService,
                        PlayableSpawnService& playableSpawnService, INestSpawner& nestSpawner,
                        BattleStorageContainer& storages, IBattleLevelGenerator& levelGenerator,
                        IBattleLevelProgress& levelProgress, Log& log)
        : services{playerFormationView,
                   enemyFormationView,
                   playableStatesView,
                   playerUpgradeProgress,
                   enemyUpgradeProgress,
                   playerConfigurationService,
                   enemyConfigurationService,
                   playableSpawnService,
                   nestSpawner,
                   storages,
                   levelGenerator,
                   levelProgress,
                   log} {}

    PlayableNest CreatePlayer();
    PlayableNest CreateEnemy();

private:
    NestServices services;
};

/// Both armies, whole from the moment they are made. One for the arena, shared by the nests' model and controller.
struct PlayableNests {
    explicit PlayableNests(PlayableNestFactory& factory)
        : player(factory.CreatePlayer()), enemy(factory.CreateEnemy()) {}

    PlayableNest player;
    PlayableNest enemy;
};

}  // namespace battle
