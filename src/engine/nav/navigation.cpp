/*
 * Finds ground for agents and moves them in two groups: one once a frame, the other once a fixed
 * step and shown in between. `Advance` does the work for both. It takes the desired velocity of
 * each agent, sorts those that take part in avoidance into a grid, works out the motions, and only
 * then moves anyone. Frame agents lean away from neighbours they touch, while step agents choose a
 * velocity with Detour's obstacle avoidance and are pushed out of overlaps. The grid, the motions
 * and the largest radius are scratch space that each call fills anew.
 */
#include "engine/nav/navigation.h"

#include <DetourObstacleAvoidance.h>

#include "engine/base/time.h"
#include "engine/nav/ground_plane.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"

namespace engine {

namespace {

constexpr int MostNeighbours = 6;
/// How wide a gap to another agent still matters to one that steers.
constexpr float SteeringReach = 1;

// Leaving the desired velocity costs more than leaving the current one, 2 against 0.75. With a
// bias of 0.4 the search starts around 0.4 of the desired velocity and reaches 0.6 of the top
// speed from there.
constexpr dtObstacleAvoidanceParams Steering{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 1,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

/// Away from a neighbour; two on the same spot part in opposite directions.
Vec3 AwayFrom(Vec3 offset, float distance, int own, int other) {
    // Closer than this the offset gives no usable direction. Agents 2 and 5 then both get the
    // angle 7, and the order of their numbers gives them opposite signs.
    if (distance > 1e-4f) return offset / distance;
    const auto angle = static_cast<float>(own + other);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (own < other ? 1.f : -1.f);
}

}  // namespace

Navigation::Navigation() : avoidance(std::make_unique<dtObstacleAvoidanceQuery>()) {
    avoidance->init(MostNeighbours, 1);
}

Navigation::~Navigation() = default;

void Navigation::Add(NavSurface& surface) {
    surfaces.push_back(&surface);
    ++groundVersion;
}

void Navigation::Remove(NavSurface& surface) {
    std::erase(surfaces, &surface);
    ++groundVersion;
}

// From 0 the lanes run 0.618, 0.236, 0.854 and so on. The list is chosen here alone, so a change
// of `avoidance` takes effect on the lists only when the agent is added again.
void Navigation::Add(NavAgent& agent) {
    // Steps of the golden ratio spread any run of agents evenly.
    agent.lane = nextLane = Repeat(nextLane + std::numbers::phi_v<float>, 1);
    (agent.avoidance == NavAgent::Avoidance::Steer ? stepAgents : frameAgents).push_back(&agent);
}

// Both lists are searched, since `avoidance` may have changed after the agent was added.
void Navigation::Remove(NavAgent& agent) {
    std::erase(stepAgents, &agent);
    std::erase(frameAgents, &agent);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance, std::string_view agentType) const {
    NavPoint place{point};
    return FindGround(agentType, maxDistance, place) ? std::optional(place.position) : std::nullopt;
}

std::shared_ptr<NavMesh> Navigation::FindGround(std::string_view agentType, float maxDistance, NavPoint& place) const {
    // Where surfaces overlap, the one that was enabled first wins unless a later one is clearly nearer.
    constexpr float Margin = 0.1f;
    const Vec3 point = place.position;
    std::shared_ptr<NavMesh> best;
    for (const NavSurface* surface : surfaces) {
        if (!surface->GetMesh() || surface->agentType != agentType || maxDistance < 0) continue;
        if (const auto nearest = surface->GetMesh()->Nearest(point, maxDistance)) {
            best = surface->GetMesh();
            place = *nearest;
            maxDistance = glm::distance(point, place.position) - Margin;
        }
    }
    return best;
}

// `Update` shows these agents between two steps, so they go back to their true position before the
// updates of a step run.
void Navigation::BeginFixedStep() {
    for (NavAgent* agent : stepAgents) {
        agent->Refresh();
        agent->Show(agent->position);
    }
}

void Navigation::EndFixedStep() {
    Advance(stepAgents, Time::FixedStep);
}

// Step agents are shown up to one step late: between 1 and 2 with a fraction of 0.25, an agent
// appears at 1.25. They are shown even when `delta` is 0, while frame agents then stay put.
void Navigation::Update(float delta, float stepFraction) {
    if (delta > 0) Advance(frameAgents, delta);
    for (NavAgent* agent : stepAgents) {
        agent->Refresh();
        agent->Show(Lerp(agent->previousPosition, agent->position, stepFraction));
    }
}

// The loops must stay apart: every motion is worked out from positions that nobody has left yet,
// so it does not depend on who moves first. `group` must be one of the two member lists itself, as
// its address decides how agents avoid each other.
void Navigation::Advance(const std::vector<NavAgent*>& group, float delta) {
    const auto takesPart = [](const NavAgent& agent) {
        if (!agent.ground || !agent.avoidanceEnabled) return false;
        return agent.avoidance == NavAgent::Avoidance::Steer ||
               (agent.avoidance == NavAgent::Avoidance::Separate && agent.hasPath);
    };
    largestRadius = 0;
    for (NavAgent* agent : group) {
        agent->Refresh();
        agent->desiredVelocity = agent->DesiredVelocity(delta);
        if (takesPart(*agent)) largestRadius = std::max(largestRadius, agent->radius);
    }

    const bool steers = &group == &stepAgents;
    const auto count = static_cast<int>(group.size());
    // Cells are about as wide as a search reaches, which keeps the cells to visit few. With radii
    // of 0.5, separating agents search 1 each way in cells of 1, at most 3 by 3 of them.
    grid.Reset(group.size(), steers ? largestRadius + SteeringReach : largestRadius * 2);
    for (int i = 0; i < count; ++i) {
        // Locked agents go in as well, so that others avoid them though they do not give way
        // themselves.
        if (takesPart(*group[i])) grid.Add(i, group[i]->position);
    }
    motions.resize(group.size());
    for (int i = 0; i < count; ++i) {
        if (takesPart(*group[i]) && !group[i]->locked) {
            motions[i] = steers ? Steer(group, i) : Separate(group, i);
        } else {
            motions[i] = {group[i]->desiredVelocity};
        }
    }
    for (int i = 0; i < count; ++i) {
        group[i]->Move(motions[i].velocity, motions[i].push, delta);
        group[i]->Turn(delta);
        group[i]->Show(group[i]->position);
    }
}

Navigation::Motion Navigation::Separate(const std::vector<NavAgent*>& group, int index) const {
    // Looking at only a few keeps the cost linear in a throng, and a lean below 1 keeps the agent going forward.
    constexpr int PerCell = 3;
    constexpr float StrongestLean = 0.7f;
    const NavAgent& agent = *group[index];
    if (agent.desiredVelocity == Vec3(0)) return {};

    Vec3 lean;
    grid.VisitNear(agent.position, agent.radius + largestRadius, PerCell, [&](int number) {
        const NavAgent& other = *group[number];
        const Vec3 offset = OnGroundPlane(agent.position - other.position);
        const float contact = agent.radius + other.radius;
        if (number == index || SqrLength(offset) >= contact * contact || other.ground != agent.ground) return;
        const float distance = glm::length(offset);
        lean += AwayFrom(offset, distance, index, number) * 2.f * (1 - distance / contact);
    });
    // With radii of 0.5 and a distance of 0.75, a neighbour adds a lean of 2 * (1 - 0.75) = 0.5.
    // Even one straight ahead leaves 0.3 of the pace, and the result is never faster than the
    // agent wanted.
    lean = MoveTowards(Vec3(0), lean, StrongestLean);
    const float pace = glm::length(agent.desiredVelocity);
    return {MoveTowards(Vec3(0), agent.desiredVelocity + lean * pace, pace)};
}

Navigation::Motion Navigation::Steer(const std::vector<NavAgent*>& group, int index) const {
    constexpr int PerCell = 64;
    constexpr float PushShare = 0.4f;
    const NavAgent& agent = *group[index];

    Motion motion{agent.desiredVelocity};
    // Sorted by gap, nearest first. The spare place lets a seventh neighbour be sorted in before
    // the count is cut back to six, which drops the farthest.
    std::array<std::pair<float, int>, MostNeighbours + 1> nearest;
    int count = 0;
    grid.VisitNear(agent.position, agent.radius + largestRadius + SteeringReach, PerCell, [&](int number) {
        const NavAgent& other = *group[number];
        const Vec3 offset = OnGroundPlane(agent.position - other.position);
        const float distance = glm::length(offset);
        const float gap = distance - agent.radius - other.radius;
        if (gap > SteeringReach || number == index || other.ground != agent.ground) return;
        // `gap` is negative here, so subtracting pushes the agent away. Two that overlap by 0.1
        // get 0.04 each, 0.8 of the overlap together, which avoids overshooting; a locked one will
        // not yield, so the other takes it all.
        if (gap < 0) motion.push -= AwayFrom(offset, distance, index, number) * gap * (other.locked ? 1 : PushShare);
        // Steering round the one it is walking up to would make it circle for ever.
        if (SqrLength(OnGroundPlane(other.position - agent.destination)) < other.radius * other.radius) return;

        int place = count;
        for (; place > 0 && nearest[place - 1].first > gap; --place) nearest[place] = nearest[place - 1];
        nearest[place] = {gap, number};
        count = std::min(count + 1, MostNeighbours);
    });
    motion.push = MoveTowards(Vec3(0), motion.push, agent.radius / 2);
    // An agent that stands still can be pushed but does not steer.
    if (count == 0 || agent.desiredVelocity == Vec3(0)) return motion;

    avoidance->reset();
    for (int i = 0; i < count; ++i) {
        const NavAgent& other = *group[nearest[i].second];
        const Vec3 velocity = other.Velocity();
        // Detour copies these vectors, so `velocity` need not outlive the loop.
        avoidance->addCircle(&other.position.x, other.radius, &velocity.x, &other.desiredVelocity.x);
    }
    avoidance->sampleVelocityAdaptive(&agent.position.x, agent.radius, glm::length(agent.desiredVelocity),
                                      &agent.velocity.x, &agent.desiredVelocity.x, &motion.velocity.x, &Steering);
    return motion;
}

}  // namespace engine
