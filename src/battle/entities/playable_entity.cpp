/*
 * Runs a pooled unit through its lives. OnCreated finds the lasting parts on the nodes, OnSpawned
 * builds what belongs to one life, and OnDespawned ends that life's work. Construct must come
 * before the first spawn, because it supplies the config from which the stats are made. Between
 * spawn and despawn, FixedUpdate lets the current state drive the unit.
 */
#include "battle/entities/playable_entity.h"

#include "battle/entities/playable_entity_animator.h"
#include "battle/entities/unit_state_machine.h"
#include "engine/assets/archive.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"

namespace battle {

void PlayableEntity::Describe(Archive& archive) {
    archive.Field("key", key);
    archive.Field("initialState", initialStateName);
    archive.Field("attack", attackType);
    archive.Field("health", healthType);
    archive.Field("movement", movementType);
}

// Uses the key and state name read by Describe. The initial state is set directly, without a call
// to its EnterState.
void PlayableEntity::Construct(const PlayableEntityConfigs& configs, StateGraph& states) {
    entityConfig = &configs.Get(key);
    stats = PlayableEntityStats(*entityConfig);
    currentState = &states.Get(initialStateName);
    remainState = &states.Remain();
}

void PlayableEntity::OnCreated() {
    entityAnimator = GetNode().TryGetInChildren<PlayableEntityAnimator>();
    if (!entityAnimator) Fail("The unit \"{}\" has no PlayableEntityAnimator below it", key);
    aiPath = &GetNode().Get<NavAgent>();
    physicsCollider = &GetNode().Get<Collider>();
    // Built on the NavAgent found just above, so that line has to stay first.
    rvoWrapper = std::make_unique<RVOWrapper>(*aiPath);
    events = std::make_unique<battle::PlayableEntityEvents>(*this);
}

void PlayableEntity::OnSpawned(IPoolReturn& pool) {
    // Starts from the config again, so changes made to the stats in an earlier life are lost. It
    // must precede LoadHealth, as the new health copies its hit points from here.
    stats = PlayableEntityStats(*entityConfig);
    rvoWrapper->SetCanSearch(false);
    rvoWrapper->SetCanMove(false);
    poolReturn = &pool;
    rvoWrapper->Enable();
    // The components of this life, as the template chose them.
    LoadAttack(attackType == AttackTypes::Default ? PlayableAttackFactory::CreateDefaultAttack(*this) : nullptr);
    // A null pointer is stored for the empty kind, and the accessors then return the shared empty
    // object.
    LoadHealth(healthType == HealthTypes::Default ? PlayableHealthFactory::CreateDefaultHealth(*this) : nullptr);
    LoadMovement(movementType == MovementTypes::Default ? PlayableMovementFactory::CreateDefaultMovement(*this)
                                                        : nullptr);
}

void PlayableEntity::OnDespawned() {
    target = nullptr;
    poolReturn = nullptr;
    // Switched back on here, so a unit whose collider was turned off during its life does not
    // return from the pool without one.
    physicsCollider->SetEnabled(true);
    events->ClearListeners();
    // Whatever waited on this life ends with it: a start of movement, a walk to the slot, the walk sound.
    ++life;
    tasks.CancelAll();
    // Ends an unfinished strike, so its clip cannot still deal damage after the unit has gone.
    if (playableAttack) playableAttack->Reset();
    entityAnimator->StopSounds();
}

void PlayableEntity::Dispose() {
    // OnDespawned clears poolReturn, so a call made after it does nothing.
    if (poolReturn) poolReturn->Despawn(*this);
}

IPlayableMovement& PlayableEntity::PlayableMovement() const {
    return playableMovement ? *playableMovement : PlayableMovementFactory::EmptyMovement();
}

IPlayableAttack& PlayableEntity::PlayableAttack() const {
    return playableAttack ? *playableAttack : PlayableAttackFactory::EmptyAttack();
}

IPlayableHealth& PlayableEntity::PlayableHealth() const {
    return playableHealth ? *playableHealth : PlayableHealthFactory::EmptyHealth();
}

void PlayableEntity::ChangeTeamId(int id) {
    teamId = id;
    physicsCollider->SetGroup(id);
}

void PlayableEntity::ChangeActiveFormation(const FormationData& data) {
    rvoWrapper->Teleport(data.Position);
    // A zero forward gives no direction to look in, so the unit keeps its rotation.
    if (glm::dot(data.Forward, data.Forward) > 0) GetNode().SetRotation(LookRotation(data.Forward, axis::Up));
}

// Null and the remain marker both mean no change. Otherwise the old state is left first, and
// currentState already holds the new one when its EnterState runs. Passing the current state
// leaves and enters it again.
bool PlayableEntity::TransitionToState(State* state) {
    if (!state || state == remainState) return false;
    if (currentState) currentState->ExitState(*this);
    currentState = state;
    currentState->EnterState(*this);
    return true;
}

void PlayableEntity::RotateTowards(Vec3 direction, float maxRadians) {
    if (glm::dot(direction, direction) <= 0) return;
    const Quat from = GetNode().Rotation();
    const Quat to = LookRotation(direction, axis::Up);
    // The engine's function takes its limit in degrees, so the radians are converted: a limit of
    // pi / 2 is passed as 90.
    GetNode().SetRotation(engine::RotateTowards(from, to, glm::degrees(maxRadians)));
}

void PlayableEntity::FixedUpdate() {
    if (currentState) currentState->UpdateState(*this);
}

}  // namespace battle
