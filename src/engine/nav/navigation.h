#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/neighbour_grid.h"

class dtObstacleAvoidanceQuery;

namespace engine {

/// Knows the enabled surfaces and moves the enabled agents. One for each engine.
class Navigation {
public:
    Navigation();
    ~Navigation();

    /// The nearest walkable point within `maxDistance`, on any surface of this agent type.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, std::string_view agentType = {}) const;

private:
    friend class Engine;
    friend class NavAgent;
    friend class NavSurface;

    /// What an agent is to do, worked out for all before any of them moves.
    struct Motion {
        Vec3 velocity;
        Vec3 push;
    };

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    /// Moves `place` onto the nearest ground, if there is any.
    std::shared_ptr<NavMesh> FindGround(std::string_view agentType, float maxDistance, NavPoint& place) const;

    /// Before and after the updates of a fixed step.
    void BeginFixedStep();
    void EndFixedStep();
    /// `stepFraction` is how much of the next fixed step has passed.
    void Update(float delta, float stepFraction);

    void Advance(const std::vector<NavAgent*>& group, float delta);
    Motion Separate(const std::vector<NavAgent*>& group, int index) const;
    Motion Steer(const std::vector<NavAgent*>& group, int index) const;

    std::vector<NavSurface*> surfaces;
    int groundVersion = 0;
    /// An agent joins one of these by its `avoidance`, when it is enabled.
    std::vector<NavAgent*> frameAgents;
    std::vector<NavAgent*> stepAgents;
    float nextLane = 0;

    NeighbourGrid grid;
    float largestRadius = 0;
    std::vector<Motion> motions;
    std::unique_ptr<dtObstacleAvoidanceQuery> avoidance;
};

}  // namespace engine
