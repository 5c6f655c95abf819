#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/fwd.h"
#include "engine/math/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// Who can walk where.
struct NavSettings {
    /// Agents keep this far from walls and edges.
    float agentRadius = 0.3f;
    float agentHeight = 1;
    float stepHeight = 0.3f;
    float maxSlope = 45;
    /// Halving it makes a build four times as long.
    float cellSize = 0.2f;

    void Describe(Archive& archive);
};

/// Triangles in world space, to walk on or around.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    void Add(const Mesh& mesh, const Mat4& matrix);
};

/// A place on a `NavMesh`.
struct NavPoint {
    Vec3 position;
    unsigned polygon = 0;
};

/// Walkable ground as Detour keeps it. It never changes once built; its surface and the agents on it share it.
class NavMesh {
public:
    /// Null if nothing is walkable. It touches nothing but its arguments, so any thread may run it.
    static std::shared_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings);

    NavMesh();
    ~NavMesh();

    std::optional<NavPoint> Nearest(Vec3 point, float maxDistance) const;

    dtNavMesh& Native() const { return *mesh; }
    dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& Filter() const { return *filter; }

private:
    Bounds bounds;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
};

}  // namespace engine
