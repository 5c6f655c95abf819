#pragma once

#include <functional>
#include <unordered_map>

#include "bake/fwd.h"
#include "engine/render/mesh.h"

namespace bake {

struct Corner {
    Vec3 position;
    Vec3 normal;
    Color color;
    /// See `Form::along`.
    float along = 0;
};

/// Convex, and clockwise from the front.
using Polygon = std::vector<Corner>;

Vec3 CenterOf(const Polygon& polygon);
/// The normal, as long as the polygon is large.
Vec3 AreaOf(const Polygon& polygon);
Polygon Flipped(Polygon polygon);
/// Keeps what lies behind the plane, which may be nothing.
void Clip(Polygon& polygon, Vec3 pointOnPlane, Vec3 normal);

/// The number of no region: what lies there is dropped.
constexpr int Nowhere = -1;

/// Splits a polygon along the borders between the regions that its corners lie in, and any thin ones between those.
void Partition(const Polygon& polygon, const std::function<int(Vec3)>& regionAt,
               const std::function<void(Polygon&, int region)>& take);

/// The same for a triangle, which is first divided wherever a region crosses it between its corners.
void PartitionTriangle(const Polygon& triangle, const std::function<int(Vec3)>& regionAt,
                       const std::function<void(Polygon&, int region)>& take, int divisionsLeft = 2);

/// Gathers polygons into a mesh in which equal corners are one vertex.
class Welder {
public:
    /// Each of `uvs` is a channel, the same for all corners.
    void Add(const Polygon& polygon, std::initializer_list<Vec4> uvs = {});

    Mesh mesh;

private:
    std::unordered_map<std::uint64_t, std::uint32_t> known;
};

}  // namespace bake
