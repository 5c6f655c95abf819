/*
 * Gathers the geometry at and below a node and turns it into walkable ground, either within the
 * call or on a worker thread. Both ways read the scene on the calling thread and end in `Adopt`,
 * which swaps the mesh and raises the ground version. `latestBuild` numbers the builds, so that
 * one on a worker can tell when a newer one has overtaken it.
 */
#include "engine/nav/nav_surface.h"

#include <future>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace engine {

void NavSurface::Describe(Archive& archive) {
    archive.Field("agentType", agentType);
    settings.Describe(archive);
    archive.Field("layers", layerNames);
    archive.Field("useRenderers", useRenderers);
    archive.Field("buildOnStart", buildOnStart);
}

void NavSurface::OnLoad() {
    if (!layerNames.empty()) layerMask = GetEngine().layers.Mask(layerNames);
}

void NavSurface::OnEnable() {
    GetEngine().navigation.Add(*this);
}

void NavSurface::Start() {
    if (buildOnStart && !mesh) Build();
}

void NavSurface::OnDisable() {
    GetEngine().navigation.Remove(*this);
}

// An enabled collider speaks for its node, so the renderer counts only without one. A trigger
// leaves out its own node but not those below. Spheres add nothing.
NavGeometry NavSurface::Collect() const {
    NavGeometry geometry;
    GetNode().Visit([&](Node& each) {
        if (!each.IsActiveInHierarchy() || !(MaskOf(each.layer) & layerMask)) return;
        const auto* collider = each.TryGet<Collider>();
        const auto* renderer = each.TryGet<MeshRenderer>();
        if (collider && collider->IsEnabled()) {
            if (collider->isTrigger) return;
            if (collider->shape == Collider::Shape::Mesh) geometry.Add(*collider->mesh, each.WorldMatrix());
            if (collider->shape == Collider::Shape::Box) {
                geometry.Add(MakeCube(), each.WorldMatrix() * Compose(collider->center, {}, collider->size));
            }
        } else if (useRenderers && renderer && renderer->IsEnabled() && renderer->mesh) {
            geometry.Add(*renderer->mesh, each.WorldMatrix());
        }
    });
    return geometry;
}

void NavSurface::Build() {
    ++latestBuild;
    Adopt(NavMesh::Build(Collect(), settings));
}

Task<> NavSurface::BuildAsync() {
    // The build belongs to the surface, which may be destroyed before whoever waits for it.
    return tasks.Run(BuildOnWorker()).Wait();
}

Task<> NavSurface::BuildOnWorker() {
    const int build = ++latestBuild;
    auto result = std::async(std::launch::async, NavMesh::Build, Collect(), settings);
    // After these frames `get` waits for a worker that is still busy, so the frame of the change
    // does not depend on its speed.
    for (int i = 0; i < BuildFrames; ++i) co_await tasks.NextFrame();
    // An overtaken build still serves while there is no ground: of two begun on frames 0 and 1,
    // the first is adopted on 4 and the second on 5.
    if (build == latestBuild || !mesh) Adopt(result.get());
}

void NavSurface::Adopt(std::shared_ptr<NavMesh> built) {
    mesh = std::move(built);
    ++GetEngine().navigation.groundVersion;
}

}  // namespace engine
