/*
 * Walks one agent through a Detour path corridor. PlaceAt ties the agent to the ground and marks a
 * known destination for planning; DesiredVelocity runs the pending Plan and turns the next corner
 * of the corridor into a wanted velocity, which Move then applies. `position` is the agent's own
 * place, and the node gets a place only through Show. Refresh compares the node with what Show
 * last left there, and so notices when other code has moved it.
 */
#include "engine/nav/nav_agent.h"

#include <DetourPathCorridor.h>

#include "engine/engine.h"
#include "engine/nav/ground_plane.h"

namespace engine {

namespace {

// The corridor's capacity in polygons. Plan asks findPath for one fewer, because setCorridor takes
// only paths shorter than the capacity.
constexpr int LongestPath = 256;
/// Farther than this from all ground, an agent is not on any.
constexpr float PlacementReach = 5;
/// A destination that has moved less than this drags the end of the path along, with no new search.
constexpr float DragReach = 1;
// A length in ReachedDestination and Plan, but compared with squared lengths in AimInLane and
// Turn, where it stands for 0.1.
constexpr float Tolerance = 0.01f;

}  // namespace

NavAgent::NavAgent() : corridor(std::make_unique<dtPathCorridor>()) {
    corridor->init(LongestPath);
}

// Defined here because the header only declares dtPathCorridor, and deleting one needs the full
// type.
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Archive& archive) {
    archive.Field("agentType", agentType);
    archive.Field("speed", speed);
    archive.Field("acceleration", acceleration);
    archive.Field("angularSpeed", angularSpeed);
    archive.Field("stoppingDistance", stoppingDistance);
    archive.Field("radius", radius);
    archive.Field("trailWidth", trailWidth);
    archive.Field("avoidance", avoidance);
}

void NavAgent::OnEnable() {
    groundVersion = -1;
    velocity = {};
    GetEngine().navigation.Add(*this);
}

void NavAgent::OnDisable() {
    GetEngine().navigation.Remove(*this);
}

void NavAgent::SetDestination(Vec3 point) {
    if (hasDestination && point == destination) return;
    destination = point;
    hasDestination = needsPlan = true;
}

bool NavAgent::ReachedDestination() const {
    // With a stoppingDistance of 0, rounding could keep the agent from ever arriving exactly;
    // Tolerance is the least that counts.
    return hasDestination &&
           glm::length(OnGroundPlane(destination - GetNode().Position())) <= std::max(stoppingDistance, Tolerance);
}

void NavAgent::ResetPath() {
    hasDestination = hasPath = needsPlan = false;
    velocity = desiredVelocity = {};
    blockedFor = sidestepLeft = 0;
}

void NavAgent::Warp(Vec3 point) {
    ResetPath();
    PlaceAt(point);
}

bool NavAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled()) return false;
    Refresh();
    return ground != nullptr;
}

void NavAgent::Refresh() {
    const Vec3 actual = GetNode().Position();
    if (actual != shownPosition || groundVersion != GetEngine().navigation.groundVersion) PlaceAt(actual);
}

void NavAgent::PlaceAt(Vec3 point) {
    const Navigation& navigation = GetEngine().navigation;
    groundVersion = navigation.groundVersion;
    NavPoint place{point};
    ground = navigation.FindGround(agentType, PlacementReach, place);
    corridor->reset(place.polygon, &place.position.x);
    position = previousPosition = place.position;
    hasPath = false;
    // The old path may refer to polygons of ground that has been replaced, so it is dropped, and a
    // destination is searched for anew.
    needsPlan = hasDestination;
    Show(position);
}

void NavAgent::Plan() {
    needsPlan = false;
    const Vec3 end(corridor->getTarget()[0], corridor->getTarget()[1], corridor->getTarget()[2]);
    // Measured from the end of the corridor, not from the last destination: a target that creeps
    // along is dragged each time, while one whose nearest ground is 1 or more away needs a search
    // for every change.
    if (hasPath && SqrLength(destination - end) < DragReach * DragReach) {
        corridor->moveTargetPosition(&destination.x, &ground->Query(), &ground->Filter());
        return;
    }

    hasPath = false;
    auto goal = ground->Nearest(destination, std::numeric_limits<float>::max());
    if (!goal) return;
    dtPolyRef path[LongestPath];
    int count = 0;
    ground->Query().findPath(corridor->getFirstPoly(), goal->polygon, &position.x, &goal->position.x, &ground->Filter(),
                             path, &count, LongestPath - 1);
    if (count == 0) return;
    // The search did not get to the goal and returned the way to the closest polygon it found. The
    // path then ends at the point of that polygon nearest to the destination.
    if (path[count - 1] != goal->polygon) {
        ground->Query().closestPointOnPoly(path[count - 1], &destination.x, &goal->position.x, nullptr);
    }
    corridor->setCorridor(&goal->position.x, path, count);
    // A search through large polygons can pick a detour where the way is straight.
    corridor->optimizePathVisibility(&goal->position.x, glm::distance(position, goal->position) + Tolerance,
                                     &ground->Query(), &ground->Filter());
    legStart = legEnd = position;
    hasPath = true;
}

Vec3 NavAgent::DesiredVelocity(float delta) {
    if (!ground || isStopped || locked) return {};
    if (needsPlan && canSearch) Plan();
    if (!hasPath || speed <= 0) return {};
    if (SqrLength(OnGroundPlane(destination - position)) <= stoppingDistance * stoppingDistance) return {};

    constexpr int MostCorners = 3;
    Vec3 corners[MostCorners];
    unsigned char flags[MostCorners];
    dtPolyRef polygons[MostCorners];
    const int count =
        corridor->findCorners(&corners[0].x, flags, polygons, MostCorners, &ground->Query(), &ground->Filter());
    if (count == 0) return {};

    float pace = speed;
    if (flags[0] & DT_STRAIGHTPATH_END) {
        const float left = glm::length(OnGroundPlane(corners[0] - position));
        // The last stretch: left / delta keeps one step from overshooting, and the root is the
        // speed that `acceleration` can brake within the distance left. With 40 and 0.05 left it
        // is 2, which at a delta of 0.02 is below both the 2.5 of left / delta and a speed of 3.5.
        pace = std::min({speed, left / delta, std::sqrt(2 * acceleration * left)});
    }
    const Vec3 heading = Normalized(OnGroundPlane(AimInLane(corners[0]) - position));
    return (avoidance == Avoidance::Steer ? SidestepIfBlocked(heading, delta) : heading) * pace;
}

Vec3 NavAgent::SidestepIfBlocked(Vec3 heading, float delta) {
    // Avoidance looks only a moment ahead, and would stand for ever in the hollow between two locked agents.
    constexpr float Patience = 0.3f;
    constexpr float SidestepLength = 3;  // In radii.
    constexpr float Crawl = 0.15f;
    if (sidestepLeft > 0) {
        // Counts the intended travel, not the real one, so a sidestep ends even if its way is
        // blocked too. A radius of 0.3 gives 0.9 to go, 13 steps at speed 3.5 and delta 0.02.
        sidestepLeft -= speed * delta;
        return RightOf(heading) * (lane < 0.5f ? -1.f : 1.f);
    }
    // Move stores previousPosition before it steps, so this is the progress of the last step along
    // the heading. Under 15% of a full step counts as blocked.
    const bool blocked = glm::dot(position - previousPosition, heading) < Crawl * speed * delta;
    blockedFor = blocked ? blockedFor + delta : 0;
    if (blockedFor > Patience) {
        blockedFor = 0;
        sidestepLeft = SidestepLength * radius;
    }
    return heading;
}

Vec3 NavAgent::AimInLane(Vec3 corner) {
    if (trailWidth <= 0) return corner;
    // A new corner starts a new leg where the agent stands. Keeping that start fixed holds the
    // heading of the leg steady while the agent drifts into its lane.
    if (SqrLength(corner - legEnd) > Tolerance) legStart = position;
    legEnd = corner;

    const Vec3 heading = Normalized(OnGroundPlane(legEnd - legStart));
    const float lookAhead = std::min(trailWidth * 1.5f, 2.f);
    // With a trailWidth of 1, lookAhead is 1.5; at 5.5 before the corner, `beyond` is 4, and the
    // aim lies 1.5 ahead and `lane` * 1 to the right.
    const float beyond = glm::dot(legEnd - position, heading) - lookAhead;
    if (beyond <= 0) return corner;
    // The lanes close in again towards the corner.
    return corner - heading * beyond + RightOf(heading) * lane * std::min(trailWidth, beyond * 0.9f);
}

void NavAgent::Move(Vec3 wanted, Vec3 push, float delta) {
    previousPosition = position;
    // It can always stop or slow down at once: an agent that slid on would overshoot what it walks to.
    velocity = MoveTowards(velocity, wanted, acceleration * delta);
    // `pace` is above `most`, so it is not zero and the division holds. A wanted velocity of zero
    // stops the agent at once.
    if (const float pace = glm::length(velocity), most = glm::length(wanted); pace > most) velocity *= most / pace;
    // The push is a displacement, not a velocity: acceleration does not limit it and it leaves no
    // momentum.
    const Vec3 step = velocity * delta + push;
    if (!ground || step == Vec3(0)) return;

    const Vec3 next = position + step;
    // The corridor slides the step along the edges of the mesh, so the place reached is read back
    // and may differ from `next`.
    corridor->movePosition(&next.x, &ground->Query(), &ground->Filter());
    position = {corridor->getPos()[0], corridor->getPos()[1], corridor->getPos()[2]};
}

void NavAgent::Turn(float delta) {
    if (angularSpeed <= 0 || SqrLength(velocity) < Tolerance) return;
    Node& body = GetNode();
    const Vec3 forward = body.Forward();
    const float yaw = std::atan2(forward.x, forward.z);
    // Wraps the difference into half a turn either way: from 170 to -170 degrees is a turn of 20,
    // not -340.
    const float turn = Repeat(std::atan2(velocity.x, velocity.z) - yaw + Pi, 2 * Pi) - Pi;
    const float most = angularSpeed * DegToRad * delta;
    body.SetRotation(glm::angleAxis(yaw + std::clamp(turn, -most, most), axis::Up));
}

void NavAgent::Show(Vec3 point) {
    if (point != GetNode().Position()) GetNode().SetPosition(point);
    // Read back instead of copied from `point`: Refresh compares exactly, and any rounding by the
    // node would look like a move by other code.
    shownPosition = GetNode().Position();
}

}  // namespace engine
