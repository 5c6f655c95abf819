/*
 * Keeps the units of the two armies as plain pointers it does not own, and derives damage and hit
 * point figures from them. An observable storage raises its event only when the list inside it
 * really changed. A model built on BaseStorageModel hears those events, subscribes to each unit
 * that joins and drops the subscriptions when it leaves. The health model keeps running sums
 * between full recounts, while the container takes snapshots of summed damage around a battle.
 */
#include "battle/nests/playable_storage.h"

#include <algorithm>

#include "battle/entities/playable_entity.h"
#include "engine/assets/archive.h"

namespace battle {

void PlayableStorage::Describe(Archive& archive) {
    archive.Field("id", id);
}

PlayableEntity& PlayableStorage::Item(int i) const {
    if (i < 0 || i >= Count()) Fail("No unit {} in an army of {}", i, Count());
    return *playableStorage[i];
}

// Units are told apart by address. The team changes before the unit is listed, so handlers of the
// storage's add event already see it on its new side.
bool PlayableStorage::Add(PlayableEntity& entity) {
    if (std::ranges::find(playableStorage, &entity) != playableStorage.end()) return false;
    entity.ChangeTeamId(id);
    playableStorage.push_back(&entity);
    return true;
}

// Later units move down one index, so a loop by index must not remove as it goes. The unit keeps
// the team id it was given.
bool PlayableStorage::Remove(PlayableEntity& entity) {
    const auto found = std::ranges::find(playableStorage, &entity);
    if (found == playableStorage.end()) return false;
    playableStorage.erase(found);
    return true;
}

// The event follows the change, so a handler that walks the storage finds the new unit in it; on
// removal the unit is already gone.
void PlayableObservableStorage::Add(PlayableEntity& entity) {
    if (storageService.Add(entity)) added(entity);
}

void PlayableObservableStorage::Remove(PlayableEntity& entity) {
    if (storageService.Remove(entity)) removed(entity);
}

void BattleStorageContainer::Describe(Archive& archive) {
    archive.Field("playerStorage", playerStorage);
    archive.Field("enemyStorage", enemyStorage);
}

void BattleStorageContainer::LoadModel(DataContainer&) {
    playerStorage.Clear();
    enemyStorage.Clear();
}

namespace {

// A plain sum, also behind the getters named average: units of 3 and 5 give 8, not 4. Fallen units
// still listed count too.
SuperNumber SumOfDamage(const std::vector<PlayableEntity*>& army) {
    SuperNumber sum;
    for (const PlayableEntity* entity : army) sum += entity->Stats().Damage();
    return sum;
}

}  // namespace

SuperNumber BattleStorageContainer::GetPlayerAverageDamage() const {
    return SumOfDamage(playerStorage.Army());
}
SuperNumber BattleStorageContainer::GetEnemyAverageDamage() const {
    return SumOfDamage(enemyStorage.Army());
}

// Both values take a fresh snapshot. True then freezes it, while false lets the start getters
// recompute on every call.
void BattleStorageContainer::SetBattle(bool isStarted) {
    battleIsStarted = isStarted;
    CalculateStartDamage();
}

void BattleStorageContainer::CalculateStartDamage() {
    playerTotalAverageDamage = GetPlayerAverageDamage();
    enemyTotalAverageDamage = GetEnemyAverageDamage();
}

// If the army sums to 8 at SetBattle(true) and a unit of 5 joins, this still returns 8; after
// SetBattle(false) it returns 13.
SuperNumber BattleStorageContainer::GetStartPlayerDamage() {
    if (!battleIsStarted) CalculateStartDamage();
    return playerTotalAverageDamage;
}

SuperNumber BattleStorageContainer::GetStartEnemyDamage() {
    if (!battleIsStarted) CalculateStartDamage();
    return enemyTotalAverageDamage;
}

void BaseStorageModel::Init(IObservableStorage& events) {
    // Set before subscribing, because handlers read the storage through this pointer. DoInit comes
    // last, so an override finds everything connected.
    observableStorage = &events;
    storageEvents += events.OnPlayableAdd().Subscribe([this](PlayableEntity& entity) { OnPlayableAdd(entity); });
    storageEvents += events.OnPlayableRemove().Subscribe([this](PlayableEntity& entity) { OnPlayableRemove(entity); });
    DoInit();
}

// The reference points into a vector, so use it before the next Join or Leave, which may move the
// elements.
Subscriptions& BaseStorageModel::Join(PlayableEntity& entity) {
    return members.emplace_back(&entity).subscriptions;
}

void BaseStorageModel::Leave(PlayableEntity& entity) {
    std::erase_if(members, [&](const Member& member) { return member.entity == &entity; });
}

void StorageDamageModel::OnPlayableAdd(PlayableEntity& entity) {
    Join(entity) += entity.PlayableEntityEvents().EntityAttackEvent.Subscribe(
        [this](PlayableEntity&, SuperNumber damage) { damageDone += damage; });
}

bool StorageHealthModel::HasAlivePlayables() const {
    for (int i = 0; i < observableStorage->Count(); ++i) {
        if (observableStorage->Item(i).IsAlive()) return true;
    }
    return false;
}

void StorageHealthModel::OnPlayableAdd(PlayableEntity& entity) {
    totalHealthCount += entity.PlayableHealth().TotalHP();
    activeHealthCount += entity.PlayableHealth().CurrentHP();
    Subscriptions& subscriptions = Join(entity);
    subscriptions += entity.PlayableEntityEvents().EntityReceiveDamageEvent.Subscribe(
        [this](PlayableEntity&, SuperNumber damage) { UpdateReceiveDamage(damage); });
    subscriptions += entity.PlayableEntityEvents().EntityHealthUpdateEvent.Subscribe([this] { RecalculateHealth(); });
    // A unit may die without a blow, when its army loses or a fight is skipped; the sums must hear of it too.
    subscriptions +=
        entity.PlayableEntityEvents().EntityDieEvent.Subscribe([this](PlayableEntity&) { RecalculateHealth(); });
    maxCountChanged();
}

// Takes off what the unit holds now: sums of 100 total and 60 active, losing a fallen unit of 40
// total and 0 active, become 60 and 60.
void StorageHealthModel::OnPlayableRemove(PlayableEntity& entity) {
    totalHealthCount -= entity.PlayableHealth().TotalHP();
    activeHealthCount -= entity.PlayableHealth().CurrentHP();
    Leave(entity);
    maxCountChanged();
}

// Counts afresh from the units, replacing the running sums. It raises healthUpdated but never
// healthEmpty, which comes from UpdateReceiveDamage.
void StorageHealthModel::RecalculateHealth() {
    totalHealthCount = {};
    activeHealthCount = {};
    for (int i = 0; i < observableStorage->Count(); ++i) {
        const IPlayableHealth& health = observableStorage->Item(i).PlayableHealth();
        activeHealthCount += health.CurrentHP();
        totalHealthCount += health.TotalHP();
    }
    healthUpdated();
}

void StorageHealthModel::UpdateReceiveDamage(SuperNumber damage) {
    activeHealthCount -= damage;
    healthUpdated();
    // Asks the units themselves, not the sum. Each further damage event with nobody alive raises
    // healthEmpty again.
    if (!HasAlivePlayables()) healthEmpty();
}

}  // namespace battle
