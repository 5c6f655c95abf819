/*
 * Builds a Detour navigation mesh from triangles with Recast and finds the nearest ground on it.
 * Build runs a fixed chain in which each step feeds on the one before: cells, walkable spans,
 * regions, contours, polygons, height detail and finally Detour's own data. A step that fails goes
 * through Require to Fail, while geometry that leaves nothing to walk on gives a null mesh. The
 * working data of Recast is released when Build ends, and only the finished mesh, its query and
 * its bounds live on.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/assets/archive.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

constexpr float CellHeight = 0.05f;
/// Larger ground is built with coarser cells.
constexpr float MostCellsAcross = 1024;
// The most nodes one path search can use. A search that runs out returns the best partial path,
// which NavAgent::Plan accepts.
constexpr int SearchNodes = 4096;

// Ties a Recast object to its free function, so it is released on early returns and failures
// alike.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    return {object, release};
}

void Require(bool succeeded) {
    if (!succeeded) Fail("The navigation surface cannot be built");
}

int Cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}

rcConfig Configure(const NavGeometry& geometry, const NavSettings& settings) {
    // Fields not set below stay zero. For maxEdgeLen that tells Recast not to split long border
    // edges.
    rcConfig config{};
    // Reads the first vertex, so the geometry must not be empty; Build checks the indices before
    // it calls this.
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), config.bmin, config.bmax);
    // Heights are rounded up to whole cells: this puts the lowest floor just below the top of one.
    config.bmin[1] -= CellHeight * 0.99f;
    config.bmax[1] += settings.agentHeight;
    const float across = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // Ground 300 across with a cellSize of 0.1 would need 3000 cells; it gets cells of about 0.29
    // instead. The radius, the sample distance and the grid size below depend on this value, so it
    // must be settled first.
    config.cs = std::max(settings.cellSize, across / MostCellsAcross);
    config.ch = CellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = Cells(settings.agentHeight, config.ch);
    config.walkableClimb = Cells(settings.stepHeight, config.ch);
    config.walkableRadius = Cells(settings.agentRadius, config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas count cells, so coarser cells raise the size in the world below which an isolated
    // patch is dropped.
    config.minRegionArea = 16;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

void FindWalkable(rcContext& context, const rcConfig& config, const NavGeometry& geometry,
                  rcCompactHeightfield& walkable) {
    const float* vertices = &geometry.vertices[0].x;
    const auto vertexCount = static_cast<int>(geometry.vertices.size());
    const auto triangles = static_cast<int>(geometry.indices.size() / 3);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));

    // Starts at zero, the unwalkable area: the marking below only sets triangles that are flat
    // enough and leaves the others as they are.
    std::vector<unsigned char> areas(triangles);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, geometry.indices.data(),
                            triangles, areas.data());
    Require(rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(), triangles,
                                 *solid, config.walkableClimb));
    // Must run before the ledge filter: it makes low obstacles such as kerbs walkable, and
    // afterwards it could bring back spans that the other filter had removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, walkable));
    // Pulls the walkable area in from walls and drops by the agent's radius, so that later a path
    // can treat the agent as a point.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, walkable));
}

// Only borrows the arrays: both meshes must stay alive until dtCreateNavMeshData has copied them
// into its own block.
dtNavMeshCreateParams Parameters(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                 const NavSettings& settings) {
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.detailMeshes = detail.meshes;
    parameters.detailVerts = detail.verts;
    parameters.detailVertsCount = detail.nverts;
    parameters.detailTris = detail.tris;
    parameters.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts of rcConfig.
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.stepHeight;
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);
    parameters.cs = polygons.cs;
    parameters.ch = polygons.ch;
    // Detour's tree ends in an unused node that answers for the first polygon; a few hundred need no tree.
    parameters.buildBvTree = polygons.npolys > 256;
    return parameters;
}

}  // namespace

void NavSettings::Describe(Archive& archive) {
    archive.Field("agentRadius", agentRadius);
    archive.Field("agentHeight", agentHeight);
    archive.Field("stepHeight", stepHeight);
    archive.Field("maxSlope", maxSlope);
    archive.Field("cellSize", cellSize);
    if (cellSize <= 0) archive.Reject("cellSize must be above 0");
}

void NavGeometry::Add(const Mesh& mesh, const Mat4& matrix) {
    // Each mesh counts its indices from 0, so they are shifted by the vertices already gathered:
    // after 100 of them, index 2 becomes 102.
    const auto first = static_cast<int>(vertices.size());
    for (const Vec3 vertex : mesh.vertices) vertices.push_back(TransformPoint(matrix, vertex));
    // A mirroring matrix turns the winding round, and floors would then face down and be marked
    // unwalkable. Reversing the whole index list turns each triangle back: 0 1 2 3 4 5 becomes 5 4
    // 3 2 1 0, still in groups of three.
    const bool mirrored = glm::determinant(matrix) < 0;
    for (const auto& submesh : mesh.submeshes) {
        for (const std::uint32_t index : submesh) indices.push_back(first + static_cast<int>(index));
        if (mirrored) std::reverse(indices.end() - std::ssize(submesh), indices.end());
    }
}

NavMesh::NavMesh()
    : mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavSettings& settings) {
    if (geometry.indices.empty()) return nullptr;
    const rcConfig config = Configure(geometry, settings);
    // Ground narrower than half a cell rounds to a grid of no cells.
    if (config.width < 1 || config.height < 1) return nullptr;

    // False turns off the context's logging and timers.
    rcContext context(false);
    const auto walkable = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    FindWalkable(context, config, geometry, *walkable);
    // The regions are grown from this distance field, so it has to come first.
    Require(rcBuildDistanceField(&context, *walkable));
    Require(rcBuildRegions(&context, *walkable, 0, config.minRegionArea, config.mergeRegionArea));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *walkable, config.maxSimplificationError, config.maxEdgeLen, *contours));
    // Erosion can use up narrow ground entirely, which is not a failure.
    if (contours->nconts == 0) return nullptr;
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons));
    if (polygons->npolys == 0) return nullptr;
    // The default query filter passes only polygons with at least one flag set. Recast leaves the
    // flags at 0, and each lookup would then come back empty.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *walkable, config.detailSampleDist, config.detailSampleMaxError,
                                  *detail));
    // Recast lifts the detail by one cell, which would make small agents hover.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= config.ch;

    dtNavMeshCreateParams parameters = Parameters(*polygons, *detail, settings);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &data, &size));
    auto built = std::make_shared<NavMesh>();
    // These bounds include the margins that Configure added below and above the geometry. Nearest
    // relies on them to limit its search box.
    rcVcopy(&built->bounds.min.x, config.bmin);
    rcVcopy(&built->bounds.max.x, config.bmax);
    // DT_TILE_FREE_DATA hands the block over to the mesh, which frees it; nothing here may release
    // it afterwards.
    Require(dtStatusSucceed(built->mesh->init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a plain pointer to the mesh, so the two must live and die together in one
    // NavMesh.
    Require(dtStatusSucceed(built->query->init(built->mesh.get(), SearchNodes)));
    return built;
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    // Detour visits every place in the box where a tile could be, so the box must not be far larger than the ground.
    const Vec3 size = bounds.Size();
    const float margin = std::max(size.x, size.z);
    // Pulls a far point in to within one ground length of the bounds: on ground of 100 by 50 the
    // margin is 100, so a point 10000 away is searched from 100 outside.
    const Vec3 center = glm::clamp(point, bounds.min - margin, bounds.max + margin);
    // Nearly every point is close to the ground, and a small box holds few polygons.
    for (const float reach : {std::min(maxDistance, 1.f), maxDistance}) {
        // Extents are half sizes. From a centre at most `margin` outside, size + margin still
        // covers the whole ground, even when the caller passes the largest float as the distance.
        const Vec3 extents = glm::min(Vec3(reach), size + margin);
        NavPoint found;
        query->findNearestPoly(&center.x, &extents.x, filter.get(), &found.polygon, &found.position.x);
        // The box has corners beyond its reach: a hit at 0.9 by 0.9 is 1.27 away, and closer
        // ground may lie just outside the box. Such a hit is refused in the small pass and left to
        // the wide one. The distance is taken from the original point, not the clamped one.
        if (found.polygon && glm::distance(found.position, point) <= reach) return found;
    }
    return std::nullopt;
}

}  // namespace engine
