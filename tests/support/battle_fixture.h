#pragma once

#include "battle/entities/playable_spawn_service.h"
#include "battle/entities/unit_state_machine.h"
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_main_event_manager.h"
#include "battle/flow/battle_main_interfaces.h"
#include "battle/flow/battle_main_model.h"
#include "battle/nests/nest_model.h"
#include "battle/nests/playable_nest.h"
#include "battle/upgrades/upgrade_purchases.h"
#include "core/flow/scene_loader.h"
#include "support/colony_fixture.h"

namespace tests {

/// The whole game with the arena in front, and short ways to its armies and its operations.
class BattleTest : public ColonyTest {
protected:
    /// Starts the game and shows the arena, whose ground is built and whose armies stand restored.
    void StartArena() {
        StartColony();
        driver.Resolve<core::SceneLoader>().SetActiveScene(core::SceneType::Battle);
        driver.Wait(0.5);
        subscriptions += Events().BattleCompleteEvent().Subscribe([this](bool won) { outcome = won; });
        // The ground was built while the arena was hidden; a restore now stands the armies on it.
        driver.Resolve<battle::IBattleMainController>().RestoreBattle();
    }
    /// Starts the fight and plays until it is announced, or fails after `patience` seconds.
    bool Fight(double patience = 90) {
        outcome.reset();
        driver.Resolve<battle::IBattleMainController>().StartBattle();
        driver.Until([&] { return outcome.has_value(); }, patience);
        return *outcome;
    }

    /// A unit of this kind standing idle at the point, in an army of its own or in one of the two.
    battle::PlayableEntity& Unit(const std::string& key, Vec3 at, battle::PlayableObservableStorage* army = nullptr,
                                 int team = 7) {
        battle::PlayableEntity& unit = driver.Resolve<battle::PlayableSpawnService>().Spawn(key);
        unit.GetNode().SetParent(driver.Resolve<battle::EnemyFormationView>().ParentRoot());
        battle::ConfigurationService::Configure(unit, {at, axis::Forward}, {at, axis::Forward}, States().IdleState());
        if (army) {
            army->Add(unit);
        } else {
            unit.ChangeTeamId(team);
        }
        return unit;
    }
    battle::PlayableStatesView& States() { return driver.Resolve<battle::PlayableStatesView>(); }
    battle::BattleStorageContainer& Storages() { return driver.Resolve<battle::BattleStorageContainer>(); }
    battle::IBattleMainEvents& Events() { return driver.Resolve<battle::IBattleMainEvents>(); }
    battle::NestModel& Nests() { return driver.Resolve<battle::NestModel>(); }
    battle::PlayerUpgradeProgressModel& Upgrades() { return driver.Resolve<battle::PlayerUpgradeProgressModel>(); }
    battle::BattleCurrencyProgressModel& Sugar() { return driver.Resolve<battle::BattleCurrencyProgressModel>(); }
    battle::IBattleLevelInfo& Level() { return driver.Resolve<battle::IBattleLevelInfo>(); }
    battle::IBattleMainModelInfo& Reward() { return driver.Resolve<battle::IBattleMainModelInfo>(); }
    static int Living(const battle::PlayableObservableStorage& army) {
        return static_cast<int>(std::ranges::count_if(army.Army(), [](const auto* unit) { return unit->IsAlive(); }));
    }

    int Sent(std::string_view event) {
        return static_cast<int>(std::ranges::count(driver.host.analytics.Events(), event));
    }

    std::optional<bool> outcome;
    Subscriptions subscriptions;
};

}  // namespace tests
