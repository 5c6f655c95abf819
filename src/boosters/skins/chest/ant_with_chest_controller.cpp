/*
 * Walks an agent through a list of points and raises OnMiss once, on reaching the last. Update
 * does nothing until SetPath has supplied points and the agent is enabled and on the navigation
 * mesh; its first working frame starts the animation and the first leg. Pausing stops the agent,
 * which also holds Update back.
 */
#include "boosters/skins/chest/ant_with_chest_controller.h"

#include "colony/ants/ant_view.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/node.h"

namespace boosters {

void AntWithChestController::OnLoad() {
    agent = &GetNode().Get<NavAgent>();
    antView = GetNode().TryGetInChildren<colony::AntView>();
}

void AntWithChestController::SetPath(std::vector<Vec3> path) {
    points = std::move(path);
    currentPointIndex = 0;
    agent->stoppingDistance = DistanceDelta;
}

void AntWithChestController::SetSpeed(float speed) {
    agent->speed = speed;
}

void AntWithChestController::Pause() {
    if (!finished) agent->isStopped = true;
}

void AntWithChestController::Unpause() {
    // After the last point the agent has to stay stopped.
    if (!finished) agent->isStopped = false;
}

Vec3 AntWithChestController::WorldPoint(std::size_t index) const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->TransformPoint(points[index]) : points[index];
}

void AntWithChestController::Update() {
    if (!agent->IsEnabled() || agent->isStopped || points.empty() || finished || !agent->IsOnNavMesh()) return;
    const Vec3 target = WorldPoint(currentPointIndex);
    if (!launched) {
        launched = true;
        if (antView) antView->SetAnimation(Activities::walk);
        agent->SetDestination(target);
    }
    Vec3 apart = target - GetNode().Position();
    // Height is ignored: a point 1 off in x, 5 in y and 1 in z is about 1.41 away, which counts as
    // reached.
    apart.y = 0;
    if (glm::length(apart) >= DistanceDelta) return;
    if (++currentPointIndex < points.size()) return agent->SetDestination(WorldPoint(currentPointIndex));
    finished = true;
    agent->isStopped = true;
    if (antView) antView->SetAnimation(Activities::stay);
    OnMiss();
}

}  // namespace boosters
