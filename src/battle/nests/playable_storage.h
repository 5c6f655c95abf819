#pragma once

#include <vector>

#include "battle/flow/base_model.h"
#include "core/numbers/super_number.h"
#include "engine/base/event.h"

namespace battle {

struct PlayableNestTeams {
    static constexpr int PLAYER_TEAM_ID = 1;
    static constexpr int ENEMY_TEAM_ID = 0;
};

class IStorageInfo {
public:
    virtual ~IStorageInfo() = default;
    virtual int Id() const = 0;
    virtual int Count() const = 0;
};

class IStorage : public IStorageInfo {
public:
    /// Fails outside the list.
    virtual PlayableEntity& Item(int i) const = 0;
    virtual void Add(PlayableEntity& entity) = 0;
    virtual void Remove(PlayableEntity& entity) = 0;
    /// Tells nobody.
    virtual void Clear() = 0;
};

class IObservableStorage : public IStorage {
public:
    virtual const Event<PlayableEntity&>& OnPlayableAdd() const = 0;
    virtual const Event<PlayableEntity&>& OnPlayableRemove() const = 0;
};

/// The units of one army, which take its id as their team.
class PlayableStorage {
public:
    void Describe(Archive& archive);

    int Id() const { return id; }
    int Count() const { return static_cast<int>(playableStorage.size()); }
    const std::vector<PlayableEntity*>& Storage() const { return playableStorage; }
    PlayableEntity& Item(int i) const;
    /// False, changing nothing, for a unit already there.
    bool Add(PlayableEntity& entity);
    bool Remove(PlayableEntity& entity);
    void Clear() { playableStorage.clear(); }

private:
    int id = 0;
    std::vector<PlayableEntity*> playableStorage;
};

/// An army's units, telling its bookkeeping of each that joins or leaves.
class PlayableObservableStorage final : public IObservableStorage {
public:
    void Describe(Archive& archive) { storageService.Describe(archive); }

    int Id() const override { return storageService.Id(); }
    int Count() const override { return storageService.Count(); }
    PlayableEntity& Item(int i) const override { return storageService.Item(i); }
    void Add(PlayableEntity& entity) override;
    void Remove(PlayableEntity& entity) override;
    void Clear() override { storageService.Clear(); }
    const std::vector<PlayableEntity*>& Army() const { return storageService.Storage(); }
    const Event<PlayableEntity&>& OnPlayableAdd() const override { return added; }
    const Event<PlayableEntity&>& OnPlayableRemove() const override { return removed; }

private:
    PlayableStorage storageService;
    Event<PlayableEntity&> added;
    Event<PlayableEntity&> removed;
};

/// The two armies and their summed damage, which stays as it was at the start while a battle runs. One for the
/// arena, from "settings/battle/storages".
class BattleStorageContainer final : public BaseModel {
public:
    void Describe(Archive& archive);
    /// No army outlives the scene that made it.
    void LoadModel(DataContainer&) override;

    PlayableObservableStorage& PlayerStorage() { return playerStorage; }
    PlayableObservableStorage& EnemyStorage() { return enemyStorage; }
    SuperNumber GetPlayerAverageDamage() const;
    SuperNumber GetEnemyAverageDamage() const;
    void SetBattle(bool isStarted);
    void CalculateStartDamage();
    SuperNumber GetStartPlayerDamage();
    SuperNumber GetStartEnemyDamage();
    SuperNumber PlayerTotalAverageDamage() { return GetStartPlayerDamage(); }
    SuperNumber EnemyTotalAverageDamage() { return GetStartEnemyDamage(); }

    /// Whether the armies fight now, from the fight's start to its end; units that arrive meanwhile join in.
    bool IsFighting() const { return fighting; }
    void SetFighting(bool value) { fighting = value; }

private:
    PlayableObservableStorage playerStorage;
    PlayableObservableStorage enemyStorage;
    SuperNumber playerTotalAverageDamage;
    SuperNumber enemyTotalAverageDamage;
    bool battleIsStarted = false;
    bool fighting = false;
};

/// Follows the units of one storage from their `Add` to their `Remove`.
class BaseStorageModel {
public:
    virtual ~BaseStorageModel() = default;
    /// Units already in the storage are not counted.
    void Init(IObservableStorage& events);
    IStorage& Storage() const { return *observableStorage; }

protected:
    virtual void DoInit() {}
    virtual void OnPlayableRemove(PlayableEntity&) {}
    virtual void OnPlayableAdd(PlayableEntity&) {}

    /// A unit's subscriptions, which end when it leaves.
    struct Member {
        PlayableEntity* entity;
        Subscriptions subscriptions;
    };
    Subscriptions& Join(PlayableEntity& entity);
    void Leave(PlayableEntity& entity);

    IObservableStorage* observableStorage = nullptr;

private:
    Subscriptions storageEvents;
    std::vector<Member> members;
};

class IStorageDamageModel {
public:
    virtual ~IStorageDamageModel() = default;
    virtual SuperNumber DamageDone() const = 0;
    virtual void ResetDamage() = 0;
};

/// The damage an army has dealt since the last reset.
class StorageDamageModel final : public BaseStorageModel, public IStorageDamageModel {
public:
    SuperNumber DamageDone() const override { return damageDone; }
    void ResetDamage() override { damageDone = {}; }

protected:
    void OnPlayableAdd(PlayableEntity& entity) override;
    void OnPlayableRemove(PlayableEntity& entity) override { Leave(entity); }

private:
    SuperNumber damageDone;
};

class IStorageHealthModel {
public:
    virtual ~IStorageHealthModel() = default;
    virtual bool HasAlivePlayables() const = 0;
    virtual SuperNumber ActiveHealthCount() const = 0;
    virtual SuperNumber TotalHealthCount() const = 0;
    virtual const Event<>& OnHealthMaxCountChangeEvent() const = 0;
    virtual const Event<>& OnHealthUpdateEvent() const = 0;
    /// The army has no living unit.
    virtual const Event<>& OnHealthEmptyEvent() const = 0;
};

/// An army's total and remaining hit points.
class StorageHealthModel final : public BaseStorageModel, public IStorageHealthModel {
public:
    bool HasAlivePlayables() const override;
    SuperNumber ActiveHealthCount() const override { return activeHealthCount; }
    SuperNumber TotalHealthCount() const override { return totalHealthCount; }
    const Event<>& OnHealthMaxCountChangeEvent() const override { return maxCountChanged; }
    const Event<>& OnHealthUpdateEvent() const override { return healthUpdated; }
    const Event<>& OnHealthEmptyEvent() const override { return healthEmpty; }
    void RecalculateHealth();

protected:
    void OnPlayableAdd(PlayableEntity& entity) override;
    void OnPlayableRemove(PlayableEntity& entity) override;

private:
    void UpdateReceiveDamage(SuperNumber damage);

    SuperNumber totalHealthCount;
    SuperNumber activeHealthCount;
    Event<> maxCountChanged;
    Event<> healthUpdated;
    Event<> healthEmpty;
};

}  // namespace battle
