#pragma once

#include "colony/fwd.h"
#include "core/shared_enums.h"
#include "engine/scene/component.h"

namespace engine {
class NavAgent;
}

/// What an ant can be doing. A task is walk, collect, transport, stay; an ant with none relaxes. Distances are measured
/// on the ground: an ant climbs to whatever height its piece has.
namespace colony {

class AntActivityManager;

/// One activity of the ant on its node. The ant's `AntActivityManager` runs it.
class BaseActivity : public Component {
public:
    void Describe(Archive& archive) override;
    void SetModel(AntModel& antModel, NavAgent& antAgent, AntActivityManager& manager);

    virtual void StartActivity() = 0;
    virtual void FinishActivity() {}
    virtual void UpdateActivity(float deltaTime) = 0;

    /// What it performs, and what follows when it succeeds.
    Activities ActivityType = Activities::stay;
    Activities OnSuccessActivity = Activities::stay;

protected:
    AntModel* model = nullptr;
    NavAgent* agent = nullptr;
    AntActivityManager* activityManager = nullptr;
};

/// Stands at the nest for a moment, then reports for the next task.
class AntStayActivity : public BaseActivity {
public:
    void StartActivity() override;
    void UpdateActivity(float deltaTime) override;

private:
    float timer = 0;
};

/// Bites the piece off, and takes it in the last half second.
class AntCollectActivity : public BaseActivity {
public:
    void StartActivity() override;
    void UpdateActivity(float deltaTime) override;

private:
    float timer = 0;
    bool isCollected = false;
};

/// An activity on the move, at the colony's speed.
class MovingActivity : public BaseActivity {
public:
    void Describe(Archive& archive) override;
    void FinishActivity() override { speedChanges.Reset(); }

protected:
    /// It has arrived when it is within `margin` of where its agent stops.
    void StartMoving(float margin);
    float SqrDistanceTo(Vec3 place) const;
    /// A sped-up ant drops to the base speed on its approach, so that it does not overshoot.
    void SlowDownWithin(float sqrDistance);
    /// Adds up the time for which it has stood still while `counts`; true once that is long enough to give up.
    bool IsStuck(float deltaTime, bool counts);

    /// Squared.
    float stopDistance = 0;
    float stackTimer = 0;

private:
    float slowingMultiplier = 1.5f;
    Vec3 lastPos;
    Subscription speedChanges;
};

class AntWalkActivity : public MovingActivity {
public:
    void StartActivity() override;
    void UpdateActivity(float deltaTime) override;

private:
    void HeadFor(FoodParticle* food);

    const FoodParticle* currentFood = nullptr;
    Vec3 foodPosition{0};
};

class AntTransportActivity : public MovingActivity {
public:
    void StartActivity() override;
    void UpdateActivity(float deltaTime) override;
};

/// Strolls about the relax zone until the army is reset.
class AntRelaxActivity : public MovingActivity {
public:
    void Describe(Archive& archive) override;
    void StartActivity() override;
    void UpdateActivity(float deltaTime) override;

private:
    void PickPoint();

    float maxStay = 1;
    float cooldown = 0;
    Vec3 targetPos;
};

}  // namespace colony
