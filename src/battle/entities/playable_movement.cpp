/*
 * Drives a unit's path-following agent and keeps its walk clip in step with it. RVOWrapper passes
 * calls on to the agent, while DefaultPlayableMovement combines them into start, stop and steer. A
 * start takes effect a frame later, and the unit's life and stop counters tell it whether it is
 * still wanted.
 */
#include "battle/entities/playable_movement.h"

#include "battle/entities/playable_entity.h"
#include "battle/entities/playable_entity_animator.h"
#include "engine/engine.h"
#include "engine/nav/nav_agent.h"

namespace battle {

namespace {

// Wraps an answer that is already known, for callers that await a task.
Task<bool> Started(bool started) {
    co_return started;
}

}  // namespace

void RVOWrapper::Teleport(Vec3 infoPosition) {
    ai.Warp(infoPosition);
}
bool RVOWrapper::CanMove() const {
    return !ai.isStopped;
}
void RVOWrapper::SetCanMove(bool value) {
    ai.isStopped = !value;
}
bool RVOWrapper::CanSearch() const {
    return ai.canSearch;
}
void RVOWrapper::SetCanSearch(bool value) {
    ai.canSearch = value;
}
float RVOWrapper::MaxSpeed() const {
    return ai.speed;
}
void RVOWrapper::SetMaxSpeed(float value) {
    ai.speed = value;
}
Vec3 RVOWrapper::Destination() const {
    return ai.Destination();
}
void RVOWrapper::SetDestination(Vec3 value) {
    ai.SetDestination(value);
}
Vec3 RVOWrapper::Velocity() const {
    return ai.Velocity();
}
float RVOWrapper::EndReachedDistance() const {
    return ai.stoppingDistance;
}
void RVOWrapper::SetEndReachedDistance(float value) {
    ai.stoppingDistance = value;
}
float RVOWrapper::Radius() const {
    return ai.radius;
}
void RVOWrapper::SetRadius(float value) {
    ai.radius = value;
}
bool RVOWrapper::ReachedDestination() const {
    return ai.ReachedDestination();
}
void RVOWrapper::StopRVO() {
    ai.locked = true;
}
void RVOWrapper::StartRVO() {
    ai.locked = false;
}
void RVOWrapper::Enable() {
    ai.avoidanceEnabled = true;
}
void RVOWrapper::Disable() {
    ai.avoidanceEnabled = false;
}

DefaultPlayableMovement::DefaultPlayableMovement(PlayableEntity& entity) : entity(entity) {
    // The speed is read once, so the unit's stats must be in place before its movement is created.
    entity.AI().SetMaxSpeed(entity.Stats().MovementSpeed());
}

Task<bool> DefaultPlayableMovement::StartMove() {
    // An agent that already runs needs no frame of waiting, so calling this every step is cheap.
    if (entity.AI().CanSearch() && entity.AI().CanMove()) return Started(true);
    return StartNextFrame(entity, entity.Life(), entity.Stops());
}

// Static and given a handle, so that the wait relies on neither this movement object nor the unit
// surviving it.
Task<bool> DefaultPlayableMovement::StartNextFrame(Handle<PlayableEntity> entity, int life, int stops) {
    co_await entity->GetEngine().scheduler.NextFrame();
    // A stop, a death or a return to the pool in the meantime outranks this start.
    if (!entity || entity->Life() != life || entity->Stops() != stops) co_return false;
    entity->AI().StartRVO();
    entity->AI().SetCanMove(true);
    entity->AI().SetCanSearch(true);
    co_return true;
}

void DefaultPlayableMovement::StopMove() {
    // Cancels a start still waiting: one begun at count 3 finds 4 after the frame and gives false.
    entity.CountStop();
    entity.AI().StopRVO();
    entity.AI().SetCanMove(false);
    entity.AI().SetCanSearch(false);
    // Zero velocity brings the walk clip to rest and ends the walk sound.
    entity.Animator().MoveAnimation(Vec3(0), entity.Config().typeID);
}

void DefaultPlayableMovement::Move(Vec3 position) {
    // The inverse rotation turns the agent's world velocity into the unit's own frame, as
    // MoveAnimation expects.
    const Vec3 local = glm::inverse(entity.GetNode().Rotation()) * entity.AI().Velocity();
    entity.Animator().MoveAnimation(local, entity.Config().typeID);
    entity.AI().SetDestination(position);
}

Task<bool> EmptyPlayableMovement::StartMove() {
    return Started(true);
}

IPlayableMovement& PlayableMovementFactory::EmptyMovement() {
    // One instance serves all callers, since it holds no state.
    static EmptyPlayableMovement empty;
    return empty;
}

}  // namespace battle
