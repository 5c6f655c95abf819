/*
 * Builds the two nests and does the work behind their operations: filling an army, reviving it,
 * sending it to fight and settling it afterwards. Each nest's services and its health and damage
 * models share one storage, the list of the army's units. A restore returns the old units to the
 * spawn service, then spawns, places and configures new ones and adds them to that list. The fight
 * and victory services walk the list and act on the living units. The fighting flag in the storage
 * container is common to both armies and decides how an ant bought later enters.
 */
#include "battle/nests/playable_nest.h"

#include "battle/entities/playable_spawn_service.h"
#include "battle/entities/unit_state_machine.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"

namespace battle {

std::string PlayableFightResult::ToString() const {
    return fmt::format("IsWinner : {}\nDamage done : {}\nDamage receive : {}", IsWinner ? "True" : "False",
                       DamageDeal.ToLine("0.#"), DamageReceive.ToLine("0.#"));
}

// The six keys fill the name slots by position, and Construct reads the same positions, so both
// lists must change together.
void PlayableStatesView::Describe(Archive& archive) {
    archive.Field("idleState", names[0]);
    archive.Field("searchState", names[1]);
    archive.Field("spawnState", names[2]);
    archive.Field("fightState", names[3]);
    archive.Field("victoryState", names[4]);
    archive.Field("dieState", names[5]);
}

// Turns the names into state pointers, which are null until this runs, so it has to precede any
// restore, fight or spawn.
void PlayableStatesView::Construct(StateGraph& states) {
    idleState = &states.Get(names[0]);
    searchState = &states.Get(names[1]);
    spawnState = &states.Get(names[2]);
    fightState = &states.Get(names[3]);
    victoryState = &states.Get(names[4]);
    dieState = &states.Get(names[5]);
}

void PlayableFormationView::Describe(Archive& archive) {
    archive.Field("parentRoot", parentRootName);
}

void PlayableFormationView::OnLoad() {
    parentRoot = parentRootName.empty() ? &GetNode() : Find(parentRootName);
    formation = GetNode().TryGet<Formation>();
    if (!formation) Fail("{} needs a formation on its node", GetTypeName());
}

// Takes the formation's slot and moves its position onto the AI grid; the rest of the data stays
// as the formation gave it.
FormationData PlayableFormationView::GetPositionForAnt(int index) const {
    FormationData data = formation->GetFormationPosition(index);
    data.Position = AIMathExtensions::PlaceOnAIGrid(GetEngine(), data.Position, 100);
    return data;
}

void PlayerFormationView::Describe(Archive& archive) {
    PlayableFormationView::Describe(archive);
    archive.Field("spawnPoint", spawnPointName);
    archive.Field("playerFormationIndexer", playerFormationIndexer);
}

void PlayerFormationView::OnLoad() {
    PlayableFormationView::OnLoad();
    spawnPoint = Find(spawnPointName);
}

FormationData PlayerFormationView::SpawnFormationData() const {
    return {spawnPoint->Position(), spawnPoint->Forward()};
}

// The indexer turns the ant's place in the army into a slot number, and the base then looks that
// slot up: if the indexer maps 0 to 4, the first ant stands on slot 4.
FormationData PlayerFormationView::GetPositionForAnt(int index) const {
    return PlayableFormationView::GetPositionForAnt(playerFormationIndexer.GetFormationIndex(index));
}

// The initial formation is the unit's slot and the active one is where it starts. Restores pass
// the same place for both, while a late ant gets its slot and the spawn point. The state change
// comes last, so the state is entered with the events and both formations already set.
PlayableEntity& ConfigurationService::Configure(PlayableEntity& playable, const FormationData& initialFormation,
                                                const FormationData& activeFormation, State* spawnState) {
    playable.LoadEvents(std::make_unique<PlayableEntityEvents>(playable));
    playable.ChangeInitialFormation(initialFormation);
    playable.ChangeActiveFormation(activeFormation);
    playable.TransitionToState(spawnState);
    return playable;
}

void PlayerConfigurationService::ConfigureDamage(PlayableEntity& entity) {
    entity.Stats().SetDamage(playerUpgrade.CurrentPowerValue());
    entity.PlayableEntityEventsObservable().FireEntityAttackUpdate();
}

void PlayerConfigurationService::ConfigureHealth(PlayableEntity& entity) {
    entity.Stats().SetHealth(playerUpgrade.CurrentHealthValue());
    // Follows SetHealth so that the refresh works with the new value, and listeners hear of the
    // change only after both.
    entity.PlayableHealth().RefreshHealth(true);
    entity.PlayableEntityEventsObservable().FireEntityHealthUpdate();
}

// Both values start from the unit's defaults, not its current stats, so applying modifiers again
// does not compound them. With a default damage of 10, a modifier of 1.5 and a circle value of 2,
// the damage becomes 30.
void EnemyConfigurationService::ApplyModifiers(PlayableEntity& entity, float attackModifier, float healthModifier) {
    const SuperNumber circle(enemyUpgrade.CurrentCircleValue());
    entity.Stats().SetDamage(entity.Stats().DefaultDamage() * SuperNumber(attackModifier) * circle);
    entity.Stats().SetHealth(entity.Stats().DefaultHealth() * SuperNumber(healthModifier) * circle);
    entity.PlayableHealth().RefreshHealth(true);
    entity.PlayableEntityEventsObservable().FireEntityHealthUpdate();
    entity.PlayableEntityEventsObservable().FireEntityAttackUpdate();
}

PlayableEntity& PlayerNestSpawner::Spawn(const std::string& key) {
    PlayableEntity& unit = poolSpawner.Spawn(key);
    // The count before the newcomer is added is the next free index: an army of 5 fills 0 to 4, so
    // the newcomer gets 5. The caller must add the unit before spawning another, or both would
    // share a slot.
    const FormationData slot = playerFormationView.GetPositionForAnt(storages.PlayerStorage().Count());
    unit.GetNode().SetParent(playerFormationView.ParentRoot());
    // An ant that arrives while the armies fight joins the fight from where it appears.
    State* state = storages.IsFighting() ? playableStatesView.FightState() : playableStatesView.SpawnState();
    ConfigurationService::Configure(unit, slot, playerFormationView.SpawnFormationData(), state);
    playerConfigurationService.ConfigureDamage(unit);
    playerConfigurationService.ConfigureHealth(unit);
    return unit;
}

namespace {

/// Returns every unit of an army to its pool, last first, and empties the list.
void ReturnArmy(IStorage& storage, PlayableSpawnService& spawner) {
    // Going backwards keeps the remaining indexes valid while units are removed: with 3 units,
    // removing index 2 leaves 0 and 1 where they were.
    for (int i = storage.Count() - 1; i >= 0; --i) {
        PlayableEntity& unit = storage.Item(i);
        spawner.Despawn(unit);
        storage.Remove(unit);
    }
    storage.Clear();
}

/// A unit that the arena has no template of is a fault of the content: the army is built up to it, and the error
/// says where it stops.
bool CanSpawn(PlayableSpawnService& spawner, Log& log, const std::string& key) {
    if (spawner.Contains(key)) return true;
    log.Error("There is no unit \"{}\" to spawn; the army stops there", key);
    return false;
}

// Rebuilds the player's army from the saved progress. The factory makes one object for restoring
// and another for reviving, and both work on the same storage.
class PlayerRestoreService final : public IRestoreService, public IReviveService {
public:
    PlayerRestoreService(const NestServices& services, IStorage& storage)
        : playerFormationView(services.playerFormationView),
          playableStatesView(services.playableStatesView),
          playerNestProgressModel(services.playerUpgradeProgress),
          playerConfigurationService(services.playerConfigurationService),
          playableSpawnService(services.playableSpawnService),
          storages(services.storages),
          log(services.log),
          storage(storage) {}

    void Restore() override {
        // Ants bought from here until the next fight walk in from the spawn point instead of
        // starting in the fight state.
        storages.SetFighting(false);
        ReturnArmy(storage, playableSpawnService);
        // Runs on across entries, so kinds stand one after another: entries of 3 and 2 units take
        // slots 0 to 2 and 3 to 4. Skipped entries use up no slot.
        int slot = 0;
        for (const EntityProgressData& entry : playerNestProgressModel.CurrentAnts()) {
            if (entry.playableCount <= 0) continue;
            // A damaged save, or one of a later version, may name a kind that this one lacks: that entry goes.
            if (!PlayableEntityKeys::IsKey(entry.playableKey)) {
                log.Warning("The saved army names \"{}\", which is no unit; it is left out", entry.playableKey);
                continue;
            }
            // Unlike an unknown key, a known kind without a template ends the restore, and the
            // units already added remain.
            if (!CanSpawn(playableSpawnService, log, entry.playableKey)) return;
            for (int i = 0; i < entry.playableCount; ++i) {
                PlayableEntity& unit = playableSpawnService.Spawn(entry.playableKey);
                const FormationData place = playerFormationView.GetPositionForAnt(slot);
                unit.GetNode().SetParent(playerFormationView.ParentRoot());
                ConfigurationService::Configure(unit, place, place, playableStatesView.IdleState());
                playerConfigurationService.ConfigureDamage(unit);
                playerConfigurationService.ConfigureHealth(unit);
                storage.Add(unit);
                ++slot;
            }
        }
    }
    // The player's whole army returns, the fallen included, because it is built anew from the
    // saved counts.
    void Revive() override { Restore(); }

private:
    PlayerFormationView& playerFormationView;
    PlayableStatesView& playableStatesView;
    PlayerUpgradeProgressModel& playerNestProgressModel;
    PlayerConfigurationService& playerConfigurationService;
    PlayableSpawnService& playableSpawnService;
    BattleStorageContainer& storages;
    Log& log;
    IStorage& storage;
};

// Builds the enemy army that the current level prescribes, and records the level's id, type and
// circle before the first unit is spawned.
class EnemyRestoreService final : public IRestoreService {
public:
    EnemyRestoreService(const NestServices& services, IStorage& storage)
        : enemyFormationView(services.enemyFormationView),
          playableStatesView(services.playableStatesView),
          enemyConfigurationService(services.enemyConfigurationService),
          playableSpawnService(services.playableSpawnService),
          configGenerator(services.levelGenerator),
          battleLevelProgress(services.levelProgress),
          enemyUpgradeProgress(services.enemyUpgradeProgress),
          log(services.log),
          storage(storage) {}

    void Restore() override {
        ReturnArmy(storage, playableSpawnService);
        const int level = battleLevelProgress.Level();
        const BattleLevelConfig& config = configGenerator.GenerateLevel(level);
        battleLevelProgress.SaveLevelId(config.levelId);
        battleLevelProgress.SaveLevelType(static_cast<int>(config.levelType));
        // Set before the loop, because ApplyModifiers multiplies by the current circle value.
        enemyUpgradeProgress.SetCircle(configGenerator.GetCircle(level));
        for (int i = 0; i < std::ssize(config.playables); ++i) {
            const BattlePlayableData& enemy = config.playables[i];
            const std::string key(PlayableEntityKeys::KeyOf(enemy.playableType));
            if (key.empty()) {
                log.Error("The level \"{}\" names the unit {}, which is no kind; its army stops there", config.levelId,
                          static_cast<int>(enemy.playableType));
                return;
            }
            if (!CanSpawn(playableSpawnService, log, key)) return;
            PlayableEntity& unit = playableSpawnService.Spawn(key);
            // The level's own indexer picks the slot, so the order of the list need not be the
            // order on the ground.
            const FormationData place =
                enemyFormationView.GetPositionForAnt(config.formationIndexer.GetFormationIndex(i));
            unit.GetNode().SetParent(enemyFormationView.ParentRoot());
            ConfigurationService::Configure(unit, place, place, playableStatesView.IdleState());
            // The unit's own factors are multiplied by the level's: an attack modifier of 1.5 in a
            // level with a multiplier of 2 passes 3.
            enemyConfigurationService.ApplyModifiers(unit, enemy.attackModifier * config.AttackMultiplier,
                                                     config.HealthMultiplier * enemy.healthModifier);
            storage.Add(unit);
        }
    }

private:
    EnemyFormationView& enemyFormationView;
    PlayableStatesView& playableStatesView;
    EnemyConfigurationService& enemyConfigurationService;
    PlayableSpawnService& playableSpawnService;
    IBattleLevelGenerator& configGenerator;
    IBattleLevelProgress& battleLevelProgress;
    IEnemyUpgradeProgress& enemyUpgradeProgress;
    Log& log;
    IStorage& storage;
};

/// The enemies that still live walk back to their slots; the fallen stay fallen.
class EnemyReviveService final : public IReviveService {
public:
    EnemyReviveService(const NestServices& services, IStorage& storage)
        : playableStatesView(services.playableStatesView), storage(storage) {}

    // Keeps the same units in the storage and neither heals nor removes them here; survivors only
    // change state.
    void Revive() override {
        for (int i = 0; i < storage.Count(); ++i) {
            if (storage.Item(i).IsAlive()) storage.Item(i).TransitionToState(playableStatesView.SpawnState());
        }
    }

private:
    PlayableStatesView& playableStatesView;
    IStorage& storage;
};

/// Keeps the standing army in step with the upgrades bought between fights.
class PlayerUpgradeService final : public IUpgradeService {
public:
    PlayerUpgradeService(const NestServices& services, IStorage& storage)
        : nestSpawner(services.nestSpawner),
          playerConfigurationService(services.playerConfigurationService),
          storage(storage) {
        const auto& upgradeEvents = services.playerUpgradeProgress;
        subscriptions += upgradeEvents.OnAntAddEvent().Subscribe([this] { OnAntUpgrade(); });
        subscriptions += upgradeEvents.OnPowerUpgradeEvent().Subscribe([this] { OnPowerUpgrade(); });
        subscriptions += upgradeEvents.OnHealthUpgradeEvent().Subscribe([this] { OnHealthUpgrade(); });
    }

private:
    // Spawn only prepares the ant; adding it here makes it part of the army and moves the next
    // free slot on.
    void OnAntUpgrade() { storage.Add(nestSpawner.Spawn("ant-normal")); }
    void OnPowerUpgrade() {
        for (int i = 0; i < storage.Count(); ++i) playerConfigurationService.ConfigureDamage(storage.Item(i));
    }
    void OnHealthUpgrade() {
        for (int i = 0; i < storage.Count(); ++i) playerConfigurationService.ConfigureHealth(storage.Item(i));
    }

    INestSpawner& nestSpawner;
    PlayerConfigurationService& playerConfigurationService;
    IStorage& storage;
    Subscriptions subscriptions;
};

class PlayableFightService final : public IFightService {
public:
    PlayableFightService(const NestServices& services, IStorage& storage)
        : playableStatesView(services.playableStatesView), storages(services.storages), storage(storage) {}

    void Fight() override {
        // Set before the units change state; from here on a bought ant goes straight into the
        // fight.
        storages.SetFighting(true);
        // The fallen of a revived fight stay where they lie: entering the fight state would kill them again.
        for (int i = 0; i < storage.Count(); ++i) {
            if (storage.Item(i).IsAlive()) storage.Item(i).TransitionToState(playableStatesView.FightState());
        }
    }

private:
    PlayableStatesView& playableStatesView;
    BattleStorageContainer& storages;
    IStorage& storage;
};

class PlayableVictoryService final : public IVictoryService {
public:
    PlayableVictoryService(const NestServices& services, IStorage& storage)
        : playableStatesView(services.playableStatesView), storages(services.storages), storage(storage) {}

    // Settles an army after the result: living winners go to the victory state and living losers
    // are killed, which matters after a skipped battle, where enemies may still stand. NestModel
    // drops its health subscriptions before it delivers the result, so these deaths do not end the
    // same fight again.
    void Victory(bool isWinner) override {
        storages.SetFighting(false);
        for (int i = 0; i < storage.Count(); ++i) {
            PlayableEntity& unit = storage.Item(i);
            if (!unit.IsAlive()) continue;
            if (isWinner) {
                unit.TransitionToState(playableStatesView.VictoryState());
            } else {
                unit.PlayableHealth().Die();
            }
        }
    }

private:
    PlayableStatesView& playableStatesView;
    BattleStorageContainer& storages;
    IStorage& storage;
};

// Assembles one nest around a storage that must outlive it, since the services keep a reference to
// it. The three type parameters choose what differs between the armies; the fight and victory
// services are the same for both.
template <class Restore, class Revive, class Upgrade>
PlayableNest Create(const NestServices& services, PlayableObservableStorage& storage) {
    auto health = std::make_unique<StorageHealthModel>();
    health->Init(storage);
    auto damage = std::make_unique<StorageDamageModel>();
    damage->Init(storage);
    std::unique_ptr<IUpgradeService> upgrade;
    // With void as the upgrade type this statement is discarded at compile time, and the nest gets
    // a null upgrade service.
    if constexpr (!std::is_void_v<Upgrade>) upgrade = std::make_unique<Upgrade>(services, storage);
    return {std::make_unique<PlayableNestService>(std::make_unique<Restore>(services, storage),
                                                  std::make_unique<Revive>(services, storage), std::move(upgrade),
                                                  std::make_unique<PlayableFightService>(services, storage),
                                                  std::make_unique<PlayableVictoryService>(services, storage)),
            std::make_unique<PlayableNestModel>(std::move(health), std::move(damage))};
}

}  // namespace

PlayableNest PlayableNestFactory::CreatePlayer() {
    return Create<PlayerRestoreService, PlayerRestoreService, PlayerUpgradeService>(services,
                                                                                    services.storages.PlayerStorage());
}

// Here reviving differs from restoring: a restore builds the level's army anew, while a revive
// keeps the units already in the storage.
PlayableNest PlayableNestFactory::CreateEnemy() {
    // The enemy army has no upgrades.
    return Create<EnemyRestoreService, EnemyReviveService, void>(services, services.storages.EnemyStorage());
}

}  // namespace battle
