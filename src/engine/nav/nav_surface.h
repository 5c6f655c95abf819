#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Ground for the agents of one type, for as long as it is enabled. It is built from the active `MeshRenderer`s and
/// box and mesh `Collider`s on and below its node, triggers apart. Agents move over to a new build by themselves.
class NavSurface : public Component {
public:
    /// A build takes this many frames however fast the machine is, so that a seed always plays the same.
    static constexpr int BuildFrames = 4;

    void Describe(Archive& archive) override;

    /// Takes the geometry as it stands now and builds on a worker. The old ground serves until then.
    Task<> BuildAsync();
    /// The same within the call, for small ground or behind a loading screen.
    void Build();
    /// Null before the first build, or if nothing is walkable.
    const std::shared_ptr<NavMesh>& GetMesh() const { return mesh; }

    std::string agentType;
    /// Authored among the surface's own fields.
    NavSettings settings;
    /// Authored as "layers", a list of names; all unless given.
    LayerMask layerMask = AllLayers;
    /// False leaves out what is merely drawn, and builds from colliders alone.
    bool useRenderers = true;
    bool buildOnStart = false;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    NavGeometry Collect() const;
    Task<> BuildOnWorker();
    void Adopt(std::shared_ptr<NavMesh> built);

    std::vector<std::string> layerNames;
    std::shared_ptr<NavMesh> mesh;
    int latestBuild = 0;
};

}  // namespace engine
