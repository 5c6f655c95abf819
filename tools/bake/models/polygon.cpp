/*
 * Cuts polygons by planes and by regions, and welds the pieces into a mesh. A region is whatever
 * number `regionAt` gives for a point; `PartitionTriangle` splits a triangle until its edges are
 * simple enough, then `Partition` peels it into one polygon per run of corners and hands each to
 * `take`. New corners blend all the values of the two they lie between, so colours and normals run
 * on across a cut. `Welder` merges corners that are nearly equal and fans each polygon into
 * triangles.
 */
#include "bake/models/polygon.h"

namespace bake {

namespace {

constexpr int Bisections = 7;
constexpr int MostRegions = 6;

Corner Between(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), LerpUnclamped(a.color, b.color, t),
            LerpUnclamped(a.along, b.along, t)};
}

/// Where a region ends on the way from `inside` to `outside`, and the region that begins there.
std::pair<Corner, int> BorderOf(int region, const Corner& inside, const Corner& outside, int beyond,
                                const std::function<int(Vec3)>& regionAt) {
    // `low` stays on the region's side and `high` beyond it. Seven halvings leave 1/128 of the
    // edge, and its middle is at most 1/256 off. `beyond` follows the latest find, so a third
    // region lying between the two corners is noticed.
    float low = 0, high = 1;
    for (int i = 0; i < Bisections; ++i) {
        const float middle = (low + high) / 2;
        const int found = regionAt(glm::mix(inside.position, outside.position, middle));
        (found == region ? low : high) = middle;
        if (found != region) beyond = found;
    }
    return {Between(inside, outside, (low + high) / 2), beyond};
}

}  // namespace

// The mean of the corners, not of the area. The polygon must not be empty.
Vec3 CenterOf(const Polygon& polygon) {
    Vec3 sum;
    for (const Corner& corner : polygon) sum += corner.position;
    return sum / static_cast<float>(polygon.size());
}

// The length is the area and the direction the side from which the corners run counterclockwise: a
// unit square in x and y gives (0, 0, 1).
Vec3 AreaOf(const Polygon& polygon) {
    Vec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    }
    return sum / 2.f;
}

Polygon Flipped(Polygon polygon) {
    std::reverse(polygon.begin(), polygon.end());
    for (Corner& corner : polygon) corner.normal = -corner.normal;
    return polygon;
}

// Keeps what lies behind the plane, on the side away from `normal`, corners on the plane included.
// A polygon wholly in front ends up empty.
void Clip(Polygon& polygon, Vec3 pointOnPlane, Vec3 normal) {
    const float offset = glm::dot(pointOnPlane, normal);
    const auto height = [&](const Corner& corner) { return glm::dot(corner.position, normal) - offset; };
    if (std::none_of(polygon.begin(), polygon.end(), [&](const Corner& corner) { return height(corner) > 0; })) return;

    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = height(from), b = height(to);
        if (a <= 0) kept.push_back(from);
        // The heights have different signs here, so the divisor isn't zero: from -1 to 3 the cut
        // falls at -1 / -4 = 0.25 of the way.
        if ((a <= 0) != (b <= 0)) kept.push_back(Between(from, to, a / (a - b)));
    }
    polygon = std::move(kept);
}

// Needs at least one corner, and sees a region only where a corner or a border search lands in it.
void Partition(const Polygon& polygon, const std::function<int(Vec3)>& regionAt,
               const std::function<void(Polygon&, int region)>& take) {
    Polygon rest = polygon;
    std::vector<int> regions;
    for (const Corner& corner : rest) regions.push_back(regionAt(corner.position));

    // Peels off one run of corners at a time.
    for (int peeled = 0; peeled < MostRegions; ++peeled) {
        const std::size_t count = rest.size();
        const auto change = std::adjacent_find(regions.begin(), regions.end(), std::not_equal_to());
        if (change == regions.end()) break;
        // After the turn, a run starts at corner 0 and the last corner belongs to another region.
        // That is what stops the search for `end` before it leaves the list.
        const std::size_t start = change - regions.begin() + 1;
        std::rotate(rest.begin(), rest.begin() + start, rest.end());
        std::rotate(regions.begin(), regions.begin() + start, regions.end());

        const int region = regions[0];
        std::size_t end = 1;
        while (regions[end] == region) ++end;
        const auto [entry, before] = BorderOf(region, rest[0], rest[count - 1], regions[count - 1], regionAt);
        const auto [exit, after] = BorderOf(region, rest[end - 1], rest[end], regions[end], regionAt);

        Polygon run(rest.begin(), rest.begin() + end);
        run.insert(run.end(), {exit, entry});
        if (region != Nowhere) take(run, region);

        rest.erase(rest.begin(), rest.begin() + end);
        regions.erase(regions.begin(), regions.begin() + end);
        // The two border corners close the gap in the same order round the polygon, and carry the
        // regions found beyond the border. Regions 0, 0, 1 peel off a triangle for 1 and leave
        // four corners of 0.
        rest.insert(rest.end(), {entry, exit});
        regions.insert(regions.end(), {before, after});
    }
    // If the limit on peeling is reached first, the whole remainder goes to the region of its
    // first corner.
    if (regions[0] != Nowhere) take(rest, regions[0]);
}

void PartitionTriangle(const Polygon& triangle, const std::function<int(Vec3)>& regionAt,
                       const std::function<void(Polygon&, int region)>& take, int divisionsLeft) {
    if (divisionsLeft == 0) return Partition(triangle, regionAt, take);
    const Corner &a = triangle[0], &b = triangle[1], &c = triangle[2];
    const Corner ab = Between(a, b, 0.5f), bc = Between(b, c, 0.5f), ca = Between(c, a, 0.5f);
    const int atA = regionAt(a.position), atB = regionAt(b.position), atC = regionAt(c.position);
    // `Partition` looks at corners, so it would miss a region that bulges over an edge whose ends
    // agree. A different region at the middle of such an edge gives it away and calls for four
    // smaller triangles.
    const auto crossed = [&](int from, const Corner& middle, int to) {
        return from == to && regionAt(middle.position) != from;
    };
    if (!crossed(atA, ab, atB) && !crossed(atB, bc, atC) && !crossed(atC, ca, atA))
        return Partition(triangle, regionAt, take);
    for (const Polygon& quarter : {Polygon{a, ab, ca}, Polygon{ab, b, bc}, Polygon{ca, bc, c}, Polygon{ab, bc, ca}}) {
        PartitionTriangle(quarter, regionAt, take, divisionsLeft - 1);
    }
}

void Welder::Add(const Polygon& polygon, std::initializer_list<Vec4> uvs) {
    // Each call on one welder must bring the same number of uvs, or the channels would fall out of
    // step with the vertices.
    mesh.uvs.resize(uvs.size());
    std::uint32_t first = 0, before = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& corner = polygon[i];
        std::uint64_t hash = 0;
        const auto mix = [&](Vec4 numbers, float steps) {
            for (int k = 0; k < 4; ++k) {
                hash = (hash ^ static_cast<std::int64_t>(std::floor(numbers[k] * steps + 0.5f))) * 0x9E3779B97F4A7C15;
                hash ^= hash >> 29;
            }
        };
        // Positions are rounded to thousandths, so 0.0004 and 0 weld but 0.0006 becomes 1 step.
        // Normals are coarser, at thirtieths, and a clear difference in normal, colour or uv keeps
        // corners apart, which leaves hard edges hard.
        mix(Vec4(corner.position, 1), 1000);
        mix(Vec4(corner.normal, 0), 30);
        mix(corner.color.ToVec4(), 100);
        for (const Vec4 uv : uvs) mix(uv, 100);

        const auto [entry, isNew] = known.try_emplace(hash, mesh.vertices.size());
        if (isNew) {
            mesh.vertices.push_back(corner.position);
            mesh.normals.push_back(Normalized(corner.normal));
            mesh.colors.push_back(corner.color);
            for (std::size_t channel = 0; channel < uvs.size(); ++channel)
                mesh.uvs[channel].push_back(uvs.begin()[channel]);
        }
        const std::uint32_t index = entry->second;
        if (i == 0) first = index;
        // Welding can make corners of a small polygon coincide; triangles that would use one
        // vertex twice are dropped. The fan from the first corner suits convex polygons.
        if (index != first && index != before && before != first)
            mesh.Triangles().insert(mesh.Triangles().end(), {first, before, index});
        before = index;
    }
}

}  // namespace bake
