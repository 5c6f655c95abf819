/*
 * Cuts a sculpture into bites, each the region nearest to one centre. The constructor of Cutter
 * does it all in a fixed order: it chooses the centres, shares the surface out among them and then
 * closes the cuts with walls. A centre and its bite have the same index throughout. CenterGrid
 * limits each search to the centres nearby.
 */
#include "bake/models/food_cutter.h"

#include "engine/math/random.h"

namespace bake {

namespace {

constexpr int SamplesPerBite = 10;
constexpr int Relaxations = 2;
/// No more bites than this can touch one.
constexpr std::size_t MostWalls = 36;
/// A wall that meets the skin is cut down to this size, to follow it.
constexpr float WallDetail = 0.55f;
/// Walls differ this much in brightness, and lean towards the light from above, so that flesh looks torn and juicy.
constexpr float WallShading = 0.035f;
constexpr float WallLean = 0.8f;
/// Facing the light as they do, pale walls would otherwise burn out to white.
constexpr float WallBrightness = 0.93f;

/// Finds the centres near a point.
class CenterGrid {
public:
    // One cell more than fits, so that the far edge is covered: a length of 5 with cells of 2
    // gives 3. `cells` is sized from `size`, so their order of declaration matters.
    CenterGrid(const std::vector<Vec3>& centers, Bounds bounds, float cellSize)
        : centers(centers),
          origin(bounds.min),
          cellSize(cellSize),
          size(Int3(bounds.Size() / cellSize) + 1),
          cells(size.x * size.y * size.z) {
        for (int i = 0; i < std::ssize(centers); ++i) cells[IndexOf(CellOf(centers[i]))].push_back(i);
    }

    /// Each with its squared distance, nearest first.
    std::vector<std::pair<float, int>> Within(Vec3 point, float radius) const {
        std::vector<std::pair<float, int>> found;
        Visit(point, radius, [&](float distance, int i) { found.emplace_back(distance, i); });
        std::sort(found.begin(), found.end());
        return found;
    }

    // Doubles the radius until something turns up. Visit covers the whole sphere, so the first
    // round with a find includes the nearest centre. Without any centre this would not end.
    int Nearest(Vec3 point) const {
        std::pair best(std::numeric_limits<float>::max(), Nowhere);
        for (float radius = cellSize * 0.75f; best.second == Nowhere; radius *= 2) {
            Visit(point, radius, [&](float distance, int i) { best = std::min(best, {distance, i}); });
        }
        return best.second;
    }

private:
    // A point outside the bounds counts to the cell at the border. Centres and search ranges are
    // clamped alike, so such centres are still found.
    Int3 CellOf(Vec3 point) const { return glm::clamp(Int3((point - origin) / cellSize), Int3(0), size - 1); }
    int IndexOf(Int3 cell) const { return (cell.z * size.y + cell.y) * size.x + cell.x; }

    template <class Visitor>
    void Visit(Vec3 point, float radius, Visitor visit) const {
        const Int3 low = CellOf(point - radius), high = CellOf(point + radius);
        for (int z = low.z; z <= high.z; ++z) {
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    for (const int i : cells[IndexOf({x, y, z})]) {
                        const float distance = SqrLength(centers[i] - point);
                        if (distance <= radius * radius) visit(distance, i);
                    }
                }
            }
        }
    }

    // Only referred to: the centres must outlive the grid, and a grid is out of date once they
    // move.
    const std::vector<Vec3>& centers;
    Vec3 origin;
    float cellSize;
    Int3 size;
    std::vector<std::vector<int>> cells;
};

float RadiusOf(const Polygon& polygon, Vec3 center) {
    float farthest = 0;
    for (const Corner& corner : polygon) farthest = std::max(farthest, SqrLength(corner.position - center));
    return std::sqrt(farthest);
}

class Cutter {
public:
    Cutter(const Sculpture& food, int count) : food(food), bounds(food.SolidBounds()) {
        // The ground is at height 0, and no centre may lie below it.
        bounds.min.y = std::max(bounds.min.y, 0.f);
        ChooseCenters(count);
        for (const Vec3 center : centers) bites.push_back({center});

        // Built only now, when the centres have reached their final places.
        const CenterGrid grid(centers, bounds, spacing);
        for (Facet& facet : food.Surface()) ShareOut(facet, grid);
        for (int i = 0; i < count; ++i) AddWalls(i, grid);
    }

    std::vector<Bite> bites;

private:
    /// Random points of the flesh, moved a few times to the middle of what is nearest to them.
    void ChooseCenters(int count) {
        const std::size_t wanted = std::max(count * SamplesPerBite, 3000);
        std::vector<Vec3> samples;
        std::size_t tries = 0;
        for (; samples.size() < wanted; ++tries) {
            // Gives up when fewer than about one try in a hundred hits flesh.
            if (tries > wanted * 100) Fail("there is too little flesh above the ground to cut");
            const Vec3 point = bounds.min + bounds.Size() * Vec3{random.Value(), random.Value(), random.Value()};
            if (food.FleshAt(point) != Nowhere) samples.push_back(point);
        }
        const Vec3 size = bounds.Size();
        // wanted / tries is the part of the box that is flesh. A box of 64 units, half full and
        // cut into 4 bites, gives 8 units each and a spacing of 2.
        spacing = std::cbrt(size.x * size.y * size.z * wanted / tries / count);

        centers.assign(samples.begin(), samples.begin() + count);
        for (int round = 0; round < Relaxations; ++round) {
            const CenterGrid grid(centers, bounds, spacing);
            std::vector<Vec4> sums(count);
            // The fourth component counts the samples: (1, 0, 0) and (3, 0, 0) add up to (4, 0, 0,
            // 2), with their middle at (2, 0, 0).
            for (const Vec3 sample : samples) sums[grid.Nearest(sample)] += Vec4(sample, 1);
            for (int i = 0; i < count; ++i) {
                // A centre without samples stays where it is.
                if (sums[i].w > 0) centers[i] = Vec3(sums[i]) / sums[i].w;
            }
        }
    }

    // Cuts along the plane halfway between the two centres and drops the other's side.
    void KeepNearer(Polygon& polygon, int own, int other) const {
        Clip(polygon, (centers[own] + centers[other]) / 2.f, centers[other] - centers[own]);
    }

    void ShareOut(Facet& facet, const CenterGrid& grid) {
        Clip(facet.polygon, {}, -axis::Up);
        if (facet.polygon.empty()) return;
        const Body& body = food.bodies[facet.body];
        // Trim is never cut. The position of its body decides, so all facets of one body go to the
        // same bite.
        if (body.role == Role::Trim) return bites[grid.Nearest(Vec3(body.matrix[3]))].trim.push_back(facet.polygon);

        const Vec3 middle = CenterOf(facet.polygon);
        // Any centre that can own part of the facet is within this reach. If the nearest centre is
        // 1 from the middle and the radius is 0.5, a corner has a centre within 1.5, which is at
        // most 2 from the middle.
        const float reach = glm::distance(middle, centers[grid.Nearest(middle)]) + 2 * RadiusOf(facet.polygon, middle);
        const auto candidates = grid.Within(middle, reach + 0.001f);
        // Every candidate starts with the whole facet and loses what is nearer to another, so the
        // shares fit together without overlap.
        for (const auto& [distance, own] : candidates) {
            Polygon share = facet.polygon;
            for (std::size_t i = 0; i < candidates.size() && !share.empty(); ++i) {
                if (candidates[i].second != own) KeepNearer(share, own, candidates[i].second);
            }
            if (!share.empty()) bites[own].skin.push_back(std::move(share));
        }
    }

    void AddWalls(int own, const CenterGrid& grid) {
        const float reach = spacing * 3.5f;
        auto near = grid.Within(centers[own], reach);
        // The list is sorted, so the farthest are dropped. The bite itself is in it too, at
        // distance 0.
        near.resize(std::min(near.size(), MostWalls));
        for (const auto& [distance, other] : near) {
            // Each pair is handled once, by the lower index, which gives both bites their wall.
            if (other <= own) continue;
            const Vec3 normal = Normalized(centers[other] - centers[own]);
            // The up direction must not be parallel to the normal, so a steep one takes another
            // axis.
            const Quat facing = LookRotation(normal, std::abs(normal.y) < 0.9f ? axis::Up : axis::Right);
            Polygon plane;
            for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)}) {
                plane.push_back({(centers[own] + centers[other]) / 2.f + facing * corner * reach, normal, {}, 0.5f});
            }
            // Starts as a large square between the two centres; what the other centres leave of it
            // is the face that both bites share.
            for (std::size_t i = 0; i < near.size() && !plane.empty(); ++i) {
                if (near[i].second != own && near[i].second != other) KeepNearer(plane, own, near[i].second);
            }
            Clip(plane, {}, -axis::Up);

            Bite::Wall front{other}, back{own};
            // Between 0.895 and 0.965, drawn once for both sides of the cut.
            AddFlesh(plane, WallBrightness + random.Range(-WallShading, WallShading), front.polygons);
            // ArrangeInStages takes a wall to mean that two bites touch, so a cut through empty
            // space must not leave one.
            if (front.polygons.empty()) continue;
            for (const Polygon& polygon : front.polygons) back.polygons.push_back(Flipped(polygon));
            for (auto* wall : {&front, &back}) {
                for (Polygon& polygon : wall->polygons) {
                    // Done after the back was made from the front, so that both sides lean
                    // upwards.
                    for (Corner& corner : polygon) corner.normal += axis::Up * WallLean;
                }
            }
            bites[own].walls.push_back(std::move(front));
            bites[other].walls.push_back(std::move(back));
        }
    }

    /// Adds the parts of a polygon that are inside the food, coloured.
    void AddFlesh(const Polygon& polygon, float brightness, std::vector<Polygon>& flesh) const {
        if (polygon.empty()) return;
        const Vec3 middle = CenterOf(polygon);
        const float radius = RadiusOf(polygon, middle);
        // 0.55 * 0.7 is about half the diagonal of a square with edges of 0.55.
        if (radius > WallDetail * 0.7f) {
            // The surface is farther away than any corner, so no part of the polygon can be
            // inside.
            if (food.Distance(middle) > radius) return;
            const int coat = food.FleshAt(middle);
            const auto differs = [&](const Corner& corner) { return food.FleshAt(corner.position) != coat; };
            if (coat == Nowhere || std::any_of(polygon.begin(), polygon.end(), differs)) {
                const auto farthest = std::max_element(polygon.begin(), polygon.end(), [&](auto& a, auto& b) {
                    return SqrLength(a.position - middle) < SqrLength(b.position - middle);
                });
                // Halves it across its farthest corner, so that long pieces get shorter, and tries
                // both parts again.
                for (const float side : {1.f, -1.f}) {
                    Polygon half = polygon;
                    Clip(half, middle, (farthest->position - middle) * side);
                    AddFlesh(half, brightness, flesh);
                }
                return;
            }
        }
        Partition(
            polygon, [&](Vec3 point) { return food.FleshAt(point); },
            [&](Polygon& part, int coat) {
                for (Corner& corner : part) corner.color = food.ColorOf(coat, corner).Shaded(brightness);
                flesh.push_back(std::move(part));
            });
    }

    const Sculpture& food;
    Bounds bounds;
    // A fixed seed, so that the same food is cut the same way in each run.
    Random random{7};
    std::vector<Vec3> centers;
    /// The edge of a cube as large as a bite.
    float spacing = 1;
};

}  // namespace

std::vector<Bite> CutIntoBites(const Sculpture& food, int count) {
    return std::move(Cutter(food, count).bites);
}

}  // namespace bake
