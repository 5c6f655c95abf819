#include "bake/models/food_stages.h"

#include <queue>

#include "bake/models/shadows.h"

namespace bake {

using colony::BakedLevel;
using colony::BakedPiece;
using colony::BakedStage;

namespace {

/// Stages are shells round a point at this fraction of the food's bounds: above its front and a little to the left, so
/// that the player looks into a growing bite.
const Vec3 Mouth{0.3f, 1.25f, -0.05f};
/// How much height counts besides, so that no thin overhang is left standing.
constexpr float TopFirst = 0.8f;
/// A bite that comes this near the ground stands on it.
constexpr float Footing = 0.25f;
/// A mesh of no more triangles than this is a crumb, not a piece.
constexpr std::size_t EmptyTriangles = 3;
/// The camera never sees a face that points further down than this.
constexpr float Underside = -0.8f;

using Stage = std::vector<int>;

Mesh MeshOf(const Bite& bite) {
    Welder welder;
    for (const Polygon& polygon : bite.skin) welder.Add(polygon);
    for (const Polygon& polygon : bite.trim) welder.Add(polygon);
    for (const Bite::Wall& wall : bite.walls) {
        for (const Polygon& polygon : wall.polygons) welder.Add(polygon);
    }
    for (Vec3& vertex : welder.mesh.vertices) vertex -= bite.center;
    return std::move(welder.mesh);
}

/// Builds the food up from the ground, each bite on one before it. It is eaten in the opposite order.
std::vector<int> BuildingOrder(const std::vector<Bite>& bites, const std::vector<Mesh>& meshes) {
    Bounds bounds{bites[0].center, bites[0].center};
    for (const Bite& bite : bites) bounds.Include(bite.center);
    const Vec3 mouth = bounds.min + bounds.Size() * Mouth + axis::Up;

    std::priority_queue<std::pair<float, int>> supported;
    std::vector<bool> seen(bites.size());
    const auto offer = [&](int i) {
        if (!seen[i]) supported.emplace(glm::distance(bites[i].center, mouth) - bites[i].center.y * TopFirst, i);
        seen[i] = true;
    };
    for (int i = 0; i < std::ssize(bites); ++i) {
        if (bites[i].center.y + meshes[i].CalculateBounds().min.y < Footing) offer(i);
    }
    std::vector<int> order;
    while (!supported.empty()) {
        const int next = supported.top().second;
        supported.pop();
        if (meshes[next].TriangleCount() > EmptyTriangles) order.push_back(next);
        for (const Bite::Wall& wall : bites[next].walls) offer(wall.other);
    }
    for (std::size_t i = 0; i < bites.size(); ++i) {
        const Vec3 at = bites[i].center;
        if (!seen[i] && meshes[i].TriangleCount() > EmptyTriangles)
            Fail("the food hangs in the air at [{:.1f}, {:.1f}, {:.1f}]", at.x, at.y, at.z);
    }
    return order;
}

/// The nearest others of its stage, as child indices.
std::vector<std::int32_t> NeighboursOf(int bite, const Stage& stage, const std::vector<Bite>& bites) {
    std::vector<std::pair<float, int>> near;
    for (int child = 0; child < std::ssize(stage); ++child) {
        const float distance = glm::distance(bites[stage[child]].center, bites[bite].center);
        if (stage[child] != bite && distance <= BakedPiece::NeighbourDistance) near.emplace_back(distance, child);
    }
    if (near.size() >= BakedPiece::MostNeighbours) {
        std::sort(near.begin(), near.end());
        near.resize(BakedPiece::MostNeighbours);
    }
    std::vector<std::int32_t> children;
    for (const auto& [distance, child] : near) children.push_back(child);
    return children;
}

/// Stages about one bite thick, the last eaten first in the list.
std::vector<Stage> Slice(const std::vector<int>& order, const std::vector<Bite>& bites) {
    const auto layer = static_cast<std::size_t>(std::pow(order.size(), 2.f / 3));
    const std::size_t size = std::min(layer, BakedLevel::LargestStage * 3 / 4);
    std::vector<Stage> stages;
    Stage waiting;
    for (std::size_t next = 0; next < order.size();) {
        Stage stage = std::exchange(waiting, {});
        const std::size_t left = order.size() - next;
        std::size_t count = left < size * 4 / 3 ? left : size;
        if (stages.empty()) count = std::min({left, size / 2 + 2, BakedLevel::LargestLastStage});
        stage.insert(stage.end(), order.begin() + next, order.begin() + next + count);
        next += count;

        // A bite with no neighbour here waits for the stage above, which lies against it.
        for (const int bite : stage) {
            if (NeighboursOf(bite, stage, bites).empty()) waiting.push_back(bite);
        }
        std::erase_if(stage, [&](int bite) { return std::count(waiting.begin(), waiting.end(), bite) > 0; });
        if (!stage.empty()) stages.push_back(std::move(stage));
    }
    for (const int bite : waiting) {
        const auto home = std::find_if(stages.rbegin(), stages.rend(),
                                       [&](const Stage& stage) { return !NeighboursOf(bite, stage, bites).empty(); });
        const Vec3 at = bites[bite].center;
        if (home == stages.rend())
            Fail("EMPTY! The piece at [{:.1f}, {:.1f}, {:.1f}] has no neighbour: cut more pieces", at.x, at.y, at.z);
        home->push_back(bite);
    }
    return stages;
}

void AddVisible(Welder& welder, const std::vector<Polygon>& polygons) {
    for (const Polygon& polygon : polygons) {
        const Vec3 area = AreaOf(polygon);
        if (area.y > Underside * glm::length(area)) welder.Add(polygon);
    }
}

}  // namespace

std::vector<BakedStage> ArrangeInStages(const std::vector<Bite>& bites) {
    std::vector<Mesh> meshes;
    for (const Bite& bite : bites) meshes.push_back(MeshOf(bite));

    std::vector<BakedStage> baked;
    std::vector<bool> isLater(bites.size());
    std::vector<int> later;
    CastShadow shadow;
    for (const Stage& stage : Slice(BuildingOrder(bites, meshes), bites)) {
        BakedStage& result = baked.emplace_back();
        Welder skin, bed;
        for (const int index : later) {
            for (const Bite::Wall& wall : bites[index].walls) {
                if (!isLater[wall.other]) AddVisible(bed, wall.polygons);
            }
        }
        for (const int index : stage) {
            const Bite& bite = bites[index];
            AddVisible(skin, bite.skin);
            AddVisible(skin, bite.trim);
            shadow.Add(meshes[index], bite.center);
            result.pieces.push_back(
                {bite.center, NeighboursOf(index, stage, bites), std::make_shared<Mesh>(std::move(meshes[index]))});
            isLater[index] = true;
            later.push_back(index);
        }
        result.combined = std::make_shared<Mesh>(std::move(skin.mesh));
        result.bed = std::make_shared<Mesh>(std::move(bed.mesh));
        result.shadow = std::make_shared<Mesh>(shadow.ToMesh());
    }
    std::reverse(baked.begin(), baked.end());
    return baked;
}

}  // namespace bake
