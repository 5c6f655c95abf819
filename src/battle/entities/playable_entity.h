#pragma once

#include <memory>

#include "battle/entities/playable_components.h"
#include "battle/entities/playable_entity_config.h"
#include "battle/entities/playable_entity_events.h"
#include "battle/entities/playable_movement.h"
#include "core/pools/component_pools.h"
#include "core/pools/formations.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class NavAgent;
}  // namespace engine

namespace battle {

/// One insect of an army: its kind's config, current stats, team, target, place in the state machine, formation slot,
/// and its exchangeable movement, attack and health. Lives on the root of a unit's template, made and reused by the
/// unit pools; the nests configure it for each life.
class PlayableEntity : public Component, public IPoolableComponent {
public:
    void Describe(Archive& archive) override;
    void Construct(const PlayableEntityConfigs& configs, StateGraph& states);

    bool IsAlive() const { return PlayableHealth().IsAlive(); }
    int TeamId() const { return teamId; }
    Vec3 WorldPosition() const { return GetNode().Position(); }
    /// Its unit key, such as "ant-normal".
    const std::string& Key() const { return key; }
    const PlayableEntityConfig& Config() const { return *entityConfig; }
    PlayableEntityAnimator& Animator() const { return *entityAnimator; }
    const FormationData& InitialFormation() const { return initialFormation; }
    PlayableEntityStats& Stats() { return stats; }
    const PlayableEntityStats& Stats() const { return stats; }
    PlayableEntity* Target() const { return target.Get(); }
    IPlayableAI& AI() const { return *rvoWrapper; }
    Collider& PhysicsCollider() const { return *physicsCollider; }
    PlayableEntityEvents& PlayableEntityEventsObservable() const { return *events; }
    PlayableEntityEvents& PlayableEntityEvents() const { return *events; }
    IPlayableMovement& PlayableMovement() const;
    IPlayableAttack& PlayableAttack() const;
    IPlayableHealth& PlayableHealth() const;
    State* CurrentState() const { return currentState; }
    State* RemainState() const { return remainState; }

    void LoadTarget(PlayableEntity* entity) { target = entity; }
    void LoadMovement(std::unique_ptr<IPlayableMovement> movement) { playableMovement = std::move(movement); }
    void LoadAttack(std::unique_ptr<IPlayableAttack> attack) { playableAttack = std::move(attack); }
    void LoadHealth(std::unique_ptr<IPlayableHealth> health) { playableHealth = std::move(health); }
    void LoadEvents(std::unique_ptr<battle::PlayableEntityEvents> fresh) { events = std::move(fresh); }
    /// Also puts its collider in the team's group, which a search of that team leaves out.
    void ChangeTeamId(int id);
    void ChangeInitialFormation(const FormationData& data) { initialFormation = data; }
    /// Teleports it to the ground nearest the slot and turns it to the slot's forward.
    void ChangeActiveFormation(const FormationData& data);
    /// False for the remain marker, which changes nothing.
    bool TransitionToState(State* state);
    /// Turns it towards `direction` by at most `maxRadians`; a zero direction leaves it.
    void RotateTowards(Vec3 direction, float maxRadians);

    void OnCreated() override;
    void OnSpawned(IPoolReturn& pool) override;
    void OnDespawned() override;
    /// Back to the pool it came from; nothing if none.
    void Dispose();

    /// Counts the lives and the stops of movement, so that a start that waits a frame knows it is stale.
    int Life() const { return life; }
    int Stops() const { return stops; }
    void CountStop() { ++stops; }
    TaskScope& Tasks() { return tasks; }

private:
    void FixedUpdate() override;

    std::string key;
    std::string initialStateName = "idle";
    AttackTypes attackType = AttackTypes::Default;
    HealthTypes healthType = HealthTypes::Default;
    MovementTypes movementType = MovementTypes::Default;

    NavAgent* aiPath = nullptr;
    Collider* physicsCollider = nullptr;
    const PlayableEntityConfig* entityConfig = nullptr;
    PlayableEntityStats stats;
    State* currentState = nullptr;
    State* remainState = nullptr;
    Handle<PlayableEntity> target;
    PlayableEntityAnimator* entityAnimator = nullptr;
    FormationData initialFormation;
    std::unique_ptr<RVOWrapper> rvoWrapper;
    int teamId = 0;
    std::unique_ptr<battle::PlayableEntityEvents> events;
    std::unique_ptr<IPlayableMovement> playableMovement;
    std::unique_ptr<IPlayableAttack> playableAttack;
    std::unique_ptr<IPlayableHealth> playableHealth;
    IPoolReturn* poolReturn = nullptr;
    int life = 0;
    int stops = 0;
};

}  // namespace battle
