/*
 * Makes shadows in two ways, both as flat polygons whose alpha fades to nothing at the rim. Blobs
 * are discs with a soft ring. A cast shadow is gathered by `Add` as a set of covered cells, which
 * `ToMesh` blurs; a cell counts once however many vertices hit it, so finely divided meshes are no
 * darker.
 */
#include "bake/models/shadows.h"

#include <map>

#include "bake/models/polygon.h"

namespace bake {

namespace {

constexpr float Height = 0.02f;
/// How far a shadow falls for each unit of height: to the right and a little to the front, where it can be seen.
const Vec2 Fall{0.3f, -0.16f};
constexpr int BlobSides = 10;
constexpr float CellSize = 0.25f;
/// The mesh has a vertex at every second cell, which sees this many cells to each side.
constexpr int Step = 2;
constexpr int Blur = 4;

Corner Shade(Vec2 at, float darkness) {
    return {{at.x, Height, at.y}, axis::Up, Color().WithAlpha(darkness)};
}

}  // namespace

Mesh BlobShadows(const std::vector<Vec4>& blobs) {
    Welder welder;
    for (const Vec4 blob : blobs) {
        const Vec2 center = Vec2(blob.x, blob.z) + Fall * blob.w * 0.6f;
        const auto at = [&](int side, bool rim) {
            // Runs backwards to keep the corners clockwise from above, as in the squares of
            // `CastShadow`.
            const float angle = -2 * Pi * side / BlobSides;
            return Shade(center + Vec2(std::cos(angle), std::sin(angle)) * blob.w * (rim ? 1.2f : 0.6f),
                         rim ? 0 : 0.8f);
        };
        Polygon core;
        for (int side = 0; side < BlobSides; ++side) {
            core.push_back(at(side, false));
            welder.Add({at(side, false), at(side, true), at(side + 1, true), at(side + 1, false)});
        }
        welder.Add(core);
    }
    return std::move(welder.mesh);
}

void CastShadow::Add(const Mesh& mesh, Vec3 position) {
    for (const Vec3 vertex : mesh.vertices) {
        // The halfway points help to fill the space between a mesh's origin and its outer
        // vertices.
        for (const float reach : {0.5f, 1.f}) {
            const Vec3 point = position + vertex * reach;
            // A point 2 above the origin falls 0.6 to the right, which is 2.4 cells and so cell 2.
            const Vec2 cell = glm::round((Vec2(point.x, point.z) + Fall * point.y) / CellSize);
            covered.emplace(cell.x, cell.y);
        }
    }
}

Mesh CastShadow::ToMesh() const {
    std::map<std::pair<int, int>, float> darkness;
    for (const auto& [x, z] : covered) {
        for (int dx = -Blur; dx <= Blur; ++dx) {
            for (int dz = -Blur; dz <= Blur; ++dz) {
                // Comparing with zero also works for negative cells, whose remainder may be -1.
                if ((x + dx) % Step != 0 || (z + dz) % Step != 0) continue;
                // The weights fall from 5 to 1 on each axis and add up to 25 x 25 = 625 = 5^4, so
                // a vertex with all cells around it covered gets 1.
                darkness[{x + dx, z + dz}] +=
                    (Blur + 1 - std::abs(dx)) * (Blur + 1 - std::abs(dz)) / std::pow(Blur + 1.f, 4.f);
            }
        }
    }
    const auto at = [&](int x, int z) {
        const auto found = darkness.find({x, z});
        // Full darkness is reached at 80% cover.
        return Shade(Vec2(x, z) * CellSize, found == darkness.end() ? 0 : Clamp01(found->second * 1.25f));
    };
    std::set<std::pair<int, int>> squares;
    for (const auto& [cell, amount] : darkness) {
        const auto [x, z] = cell;
        // The four squares that touch this vertex, named by their lowest corner. Their other
        // corners may have no entry and count as 0, which ends the fade.
        squares.insert({{x, z}, {x - Step, z}, {x, z - Step}, {x - Step, z - Step}});
    }
    Welder welder;
    for (const auto& [x, z] : squares) welder.Add({at(x, z), at(x, z + Step), at(x + Step, z + Step), at(x + Step, z)});
    return std::move(welder.mesh);
}

}  // namespace bake
