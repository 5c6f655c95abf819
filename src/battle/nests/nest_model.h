#pragma once

#include <optional>

#include "battle/nests/playable_nest.h"
#include "engine/async/completion.h"
#include "engine/di/roles.h"

namespace battle {

class BattleBoosterModelContainer;
class BattleStrengthBoosterModel;
class INestEventsObserver;

/// The armies' powers and their changes, for the health bars.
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
              PlayerUpgradeProgressModel& upgradeModel, BattleBoosterModelContainer& boosters, PlayableNests& nests);

    /// Cancels a result still pending and waits for a new one.
    void PrepareFight();
    /// Announces the fight's beginning; the task ends with the result, or throws `Cancelled` when it is superseded.
    Task<PlayableFightResult> CompleteFight();
    /// Ends the fight at once as a win worth the enemy's whole health.
    void SkipBattle();
    /// Ends a fight that starts with an army that has no living unit, which no blow would ever end.
    void EndIfAnArmyIsEmpty();
    /// Each army's health and damage.
    IPlayableNestModel& PlayerHealth() const { return playerNestModel; }
    IPlayableNestModel& EnemyHealth() const { return enemyNestModel; }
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

    IPlayableNestModel& playerNestModel;
    IPlayableNestModel& enemyNestModel;
    INestEventsObserver& nestEvents;
    BattleStorageContainer& battleStorageContainer;
    PlayerUpgradeProgressModel& upgradeModel;
    BattleStrengthBoosterModel& strengthBoosterModel;
    std::optional<Completion<PlayableFightResult>> fightResultCompletion;
    Subscriptions fightSources;
    Event<> playerHealthUpdated;
    Event<> enemyHealthUpdated;
    Event<> playerDamageUpdated;
    Event<> enemyDamageUpdated;
};

}  // namespace battle
