#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

class dtPathCorridor;

namespace engine {

/// Walks its node over the nearest `NavSurface` of its type. Moving the node by other means is a warp that keeps the
/// destination. Distances are measured on the ground plane. Walking allocates nothing.
class NavAgent : public Component {
public:
    enum class Avoidance {
        /// Walks through the others.
        None,
        /// Leans away from those it touches and never stops for them: cheap enough for thousands.
        Separate,
        /// Steers round the others and cannot pass through them. It moves in the fixed steps, after every
        /// `FixedUpdate`; between steps its node is shown on the way from one to the next.
        Steer,
    };

    NavAgent();
    ~NavAgent() override;

    void Describe(Archive& archive) override;

    /// It walks as near as the ground allows. Cheap enough to call at every step for a moving target.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    /// Whether it has a destination and stands within `stoppingDistance` of it.
    bool ReachedDestination() const;
    void ResetPath();
    /// Puts it on the ground nearest to the point, or at the point if there is none, and clears its path.
    void Warp(Vec3 point);
    bool IsOnNavMesh();
    Vec3 Velocity() const { return isStopped || locked ? Vec3(0) : velocity; }

    std::string agentType;
    float speed = 3.5f;
    float acceleration = 40;
    /// How fast it turns to face where it goes, in degrees a second; 0 leaves its rotation alone.
    float angularSpeed = 540;
    float stoppingDistance = 0;
    float radius = 0.3f;
    /// Each agent keeps to a lane of its own, up to this far to the right of its path, so a trail has two sides.
    float trailWidth = 0;
    Avoidance avoidance = Avoidance::None;

    /// Stands still and keeps its path. With `Steer`, others can still push it aside.
    bool isStopped = false;
    /// While false it plans no path; a new destination waits.
    bool canSearch = true;
    /// Holds its place; the others steer round it.
    bool locked = false;
    /// While false it neither avoids nor is avoided.
    bool avoidanceEnabled = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Catches up with new ground and with a node that someone else has moved.
    void Refresh();
    void PlaceAt(Vec3 point);
    void Plan();
    Vec3 DesiredVelocity(float delta);
    Vec3 AimInLane(Vec3 corner);
    Vec3 SidestepIfBlocked(Vec3 heading, float delta);
    void Move(Vec3 wanted, Vec3 push, float delta);
    void Turn(float delta);
    void Show(Vec3 point);

    std::shared_ptr<NavMesh> ground;
    int groundVersion = -1;
    std::unique_ptr<dtPathCorridor> corridor;
    Vec3 position;
    Vec3 previousPosition;
    /// Where it last left its node.
    Vec3 shownPosition;
    Vec3 velocity;
    Vec3 desiredVelocity;
    Vec3 destination;
    /// The straight stretch of the path that it is on.
    Vec3 legStart;
    Vec3 legEnd;
    /// From 0 to 1 across the trail.
    float lane = 0;
    float blockedFor = 0;
    float sidestepLeft = 0;
    bool hasDestination = false;
    bool hasPath = false;
    bool needsPlan = false;
};

}  // namespace engine
