/*
 * Implements what an ant does with one piece of food: walk to it, bite it off, carry it home and
 * stand for a moment, or stroll when it has no task. The manager calls StartActivity on entry and
 * then UpdateActivity frame by frame; the activity answers by asking for the next one or by
 * reporting that it is ready. SetModel must come first, since the activities work through the
 * model, agent and manager it stores. The moving ones share an arrival distance and a standstill
 * timer, which StartMoving sets up.
 */
#include "colony/ants/ant_activities.h"

#include "colony/ants/ant_activity_manager.h"
#include "colony/ants/ant_model.h"
#include "colony/world/food/food_particle.h"
#include "engine/engine.h"
#include "engine/nav/nav_agent.h"

namespace colony {

void BaseActivity::Describe(Archive& archive) {
    archive.Field("ActivityType", ActivityType);
    archive.Field("OnSuccessActivity", OnSuccessActivity);
}

void BaseActivity::SetModel(AntModel& antModel, NavAgent& antAgent, AntActivityManager& manager) {
    model = &antModel;
    agent = &antAgent;
    activityManager = &manager;
}

void AntStayActivity::StartActivity() {
    agent->speed = 0;
    timer = model->StayTime();
}

void AntStayActivity::UpdateActivity(float deltaTime) {
    timer -= deltaTime;
    // The timer stays at or below zero, so the report is repeated with each update until the
    // activity changes.
    if (timer <= 0) activityManager->SetReady();
}

void AntCollectActivity::StartActivity() {
    isCollected = false;
    agent->speed = 0;
    timer = model->CollectTime();
}

void AntCollectActivity::UpdateActivity(float deltaTime) {
    constexpr float TakeSeconds = 0.5f;
    timer -= deltaTime;
    // The exchange lets the piece be taken once. With a collect time of 2, that happens after 1.5
    // seconds, and the remaining 0.5 goes to the taking. A collect time under 0.5 takes it on the
    // first update, and a long frame that passes both limits still takes it before the change
    // below.
    if (timer <= TakeSeconds && !std::exchange(isCollected, true)) activityManager->TakeFood(TakeSeconds);
    if (timer <= 0) activityManager->ChangeActivity(OnSuccessActivity);
}

void MovingActivity::Describe(Archive& archive) {
    BaseActivity::Describe(archive);
    archive.Field("slowingMultiplier", slowingMultiplier);
}

void MovingActivity::StartMoving(float margin) {
    // Squared, to be compared with squared distances without a root. A stopping distance of 0.2
    // and a margin of 0.3 give 0.25.
    stopDistance = (agent->stoppingDistance + margin) * (agent->stoppingDistance + margin);
    lastPos = GetNode().Position();
    stackTimer = 0;
    agent->speed = model->Speed();
    // Follows changes of speed during the walk. The manager restarts a current activity without
    // finishing it, and the assignment then replaces the earlier subscription.
    speedChanges = model->OnSpeedChangeAction.Subscribe([this] { agent->speed = model->Speed(); });
}

float MovingActivity::SqrDistanceTo(Vec3 place) const {
    const Vec3 offset = place - GetNode().Position();
    return offset.x * offset.x + offset.z * offset.z;
}

void MovingActivity::SlowDownWithin(float sqrDistance) {
    const float haste = agent->speed / model->DefaultSpeed();
    // At double speed, with a stop distance of 0.25 and the multiplier at 1.5, the ant slows
    // within a squared distance of 0.75. Once it has slowed, haste is 1 and the test fails, unless
    // a speed change raises it again.
    if (haste > 1 && sqrDistance < stopDistance * haste * slowingMultiplier) agent->speed = model->DefaultSpeed();
}

bool MovingActivity::IsStuck(float deltaTime, bool counts) {
    constexpr float SqrStandstill = 0.001f;
    constexpr float PatienceSeconds = 0.5f;
    // Compares with the position at the previous call, so it must run before `lastPos` is updated.
    // Movement doesn't clear the timer: halts of 0.3 and 0.2 seconds together use up the patience.
    if (counts && SqrDistanceTo(lastPos) <= SqrStandstill) stackTimer += deltaTime;
    lastPos = GetNode().Position();
    return stackTimer >= PatienceSeconds;
}

void AntWalkActivity::StartActivity() {
    StartMoving(0.3f);
    HeadFor(activityManager->FoodTarget());
}

void AntWalkActivity::HeadFor(FoodParticle* food) {
    currentFood = food;
    if (!food) return;
    // A piece stays where it is until its own ant takes it, so its place is read once.
    foodPosition = food->GetNode().Position();
    agent->SetDestination(foodPosition * Vec3(1, 0, 1));
}

void AntWalkActivity::UpdateActivity(float deltaTime) {
    constexpr float SqrReach = 16;
    FoodParticle* food = activityManager->FoodTarget();
    // The piece is gone, so the ant walks home with nothing, and CollectFood there does nothing.
    if (!food) return activityManager->ChangeActivity(Activities::transport);
    if (food != currentFood) HeadFor(food);

    const float sqrDistance = SqrDistanceTo(foodPosition);
    SlowDownWithin(sqrDistance);
    // Standing still counts only within 4 units of the piece. There it passes for arrival, so a
    // crowd round the food can't hold the ant up for good; farther away a halt is just waited out.
    const bool stuck = IsStuck(deltaTime, sqrDistance <= SqrReach);
    if (sqrDistance <= stopDistance || stuck) activityManager->ChangeActivity(OnSuccessActivity);
}

void AntTransportActivity::StartActivity() {
    StartMoving(0.5f);
    agent->SetDestination(model->HomePosition());
}

void AntTransportActivity::UpdateActivity(float) {
    const float sqrDistance = SqrDistanceTo(model->HomePosition());
    SlowDownWithin(sqrDistance);
    // Only arrival ends the way home; unlike the walk to the food, standing still does not.
    if (sqrDistance > stopDistance) return;
    activityManager->CollectFood();
    // The last piece ends the level, and that resets this ant.
    if (activityManager->IsActive()) activityManager->ChangeActivity(OnSuccessActivity);
}

void AntRelaxActivity::Describe(Archive& archive) {
    MovingActivity::Describe(archive);
    archive.Field("maxStay", maxStay);
}

void AntRelaxActivity::StartActivity() {
    StartMoving(0.3f);
    cooldown = 0;
    PickPoint();
}

void AntRelaxActivity::PickPoint() {
    constexpr int Tries = 30;
    Engine& engine = GetEngine();
    const Node& zone = model->RelaxZone();
    for (int i = 0; i < Tries; ++i) {
        // The zone's x scale is taken as its width: a scale of 10 gives points up to 5 from its
        // centre. The point is then moved to walkable ground nearby, or another is tried.
        const Vec3 wish = zone.Position() + engine.random.InsideUnitSphere() * (zone.LocalScale().x / 2);
        const auto point = engine.navigation.SamplePosition(wish, 1, agent->agentType);
        if (!point) continue;
        targetPos = *point;
        // Without this, a timer that had already run out would end the new stroll at once. If all
        // the tries fail, it is left alone, and UpdateActivity pauses and tries again.
        stackTimer = 0;
        agent->SetDestination(targetPos);
        return activityManager->ChangeAnimation(Activities::walk);
    }
}

void AntRelaxActivity::UpdateActivity(float deltaTime) {
    constexpr float ShortestStay = 0.2f;
    // A positive cooldown means that the ant is standing, otherwise it is walking. Both are the
    // same activity, so only the animation is switched, not the state.
    if (cooldown > 0) {
        cooldown -= deltaTime;
        if (cooldown <= 0) PickPoint();
    } else if (IsStuck(deltaTime, true) || SqrDistanceTo(targetPos) <= stopDistance) {
        cooldown = GetEngine().random.Range(ShortestStay, maxStay);
        activityManager->ChangeAnimation(Activities::stay);
    }
}

}  // namespace colony
