/*
 * Checks triangulation, convex shells and bezier paths against results that can be worked out by
 * hand. Outlines go to the triangulator directly, while the trials and paths are components that
 * are built from templates and read back through their node. A path is edited step by step, so
 * later expectations rest on earlier edits.
 */
#include "visual/bezier/bezier_data.h"
#include "visual/geometry/convexer.h"
#include "visual/geometry/geometry_trials.h"
#include "visual/geometry/triangulator.h"
#include "visual/near.h"

namespace tests {

namespace {

using namespace visual;
using testing::ElementsAre;
using Geometry = EngineTest;

// Sums twice the outline's signed area, which is positive for a clockwise outline, then subtracts
// twice the area of each triangle. A gap alone leaves a positive rest and an overlap alone a
// negative one. Small whole coordinates keep the floats exact, so the test can ask for exactly
// zero.
void ExpectAreaKept(const std::vector<Vec3>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += glm::cross(outline[(i + 1) % outline.size()], outline[i]).z;
    const std::vector<int> t = Triangulator::Execute(outline);
    for (std::size_t i = 0; i < t.size(); i += 3) {
        area -= std::abs(glm::cross(outline[t[i + 1]] - outline[t[i]], outline[t[i + 2]] - outline[t[i]]).z);
    }
    EXPECT_EQ(area, 0);
}

TEST(Triangulation, OutlinesKeepTheirAreaFromWhicheverCornerTheyStart) {
    std::vector<std::vector<Vec3>> outlines = {{{2, 0, 0}, {0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}}};
    // Skylines on a small grid are full of corners that line up.
    Random random(1);
    for (int i = 0; i < 100; ++i) {
        auto& outline = outlines.emplace_back();
        // The top runs left to right at 1 or higher and the bottom comes back at 0 or lower, so
        // the outline is clockwise and never crosses itself.
        for (int x = 0; x < 7; ++x) outline.emplace_back(x, random.Range(1, 4), 0);
        for (int x = 6; x >= 0; --x) outline.emplace_back(x, -random.Range(0, 3), 0);
    }
    for (auto& outline : outlines) {
        for (std::size_t turn = 0; turn < outline.size(); ++turn) {
            ExpectAreaKept(outline);
            std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        }
    }
}

TEST(Triangulation, ABadOutlineEndsInAnError) {
    EXPECT_THAT([] { Triangulator::Execute({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); },
                FailsWith("counter-clockwise"));
    EXPECT_TRUE(Triangulator::Execute({}).empty());
}

TEST_F(Geometry, AShellFacesOutwardsAndHoldsEveryPoint) {
    // The point given twice and the one inside add nothing, as 0.1 + 0.1 + 0.1 is below 1: the
    // four faces of a tetrahedron remain.
    EXPECT_EQ(Convexer::Execute({Vec3(0), axis::Right, axis::Up, axis::Up, axis::Forward, Vec3(0.1f)})->TriangleCount(),
              4);
    EXPECT_EQ(Convexer::Execute(Game().assets.Get<Mesh>("cube")->vertices)->TriangleCount(), 24);

    Game().assets.Provide("box.json", R"({"MeshRenderer": {"mesh": "cube"}})");
    Node& node = Build(R"({"ConvexerTest": {"filter": "shell", "count": 2, "cube": "box"},
                           "children": [{"name": "shell", "MeshRenderer": {}}]})");
    node.Get<ConvexerTest>().Generate();
    EXPECT_EQ(node.Children().size(), 1);
    const Mesh& shell = *node.Find<MeshRenderer>("shell")->mesh;
    ASSERT_GE(shell.TriangleCount(), 12);
    // Every third vertex stands for one triangle; all the others must lie on or behind its plane.
    for (std::size_t i = 0; i < shell.vertices.size(); i += 3) {
        for (const Vec3& other : shell.vertices)
            EXPECT_LE(glm::dot(shell.normals[i], other - shell.vertices[i]), 0.001f);
    }
}

TEST_F(Geometry, TheTrialsFillSpreadAndCut) {
    Node& node = Build(R"({
        "TriangulationTest": {"transforms": ["knife", "b", "c", "d"], "filter": "d"},
        "DistributionTest": {"count": 3, "radius": 2},
        "DepthIntersectionTest": {"knife": "knife", "model": "b", "depth": 0.3, "maxDepth": 5},
        "children": [{"name": "knife"}, {"name": "b", "position": [0, 1, 0], "MeshRenderer": {"mesh": "cube"}},
                     {"name": "c", "position": [1, 1, 0]}, {"name": "d", "position": [1, 0, 0], "MeshRenderer": {}}]})");
    node.Get<TriangulationTest>().Execute();
    EXPECT_THAT(node.Find<MeshRenderer>("d")->mesh->Triangles(), ElementsAre(0, 1, 2, 0, 2, 3));
    // The points go from pole to pole of a sphere of radius 2; the middle one is on the equator,
    // turned by 360 / 1.618 = 222.5 degrees.
    EXPECT_THAT(node.Get<DistributionTest>().Overlay(),
                ElementsAre(IsNear(Vec3(0, 0, 2)), IsNear(Vec3(-1.475f, -1.351f, 0)), IsNear(Vec3(0, 0, -2))));
    for (const auto& [knife, red] : {std::pair(Vec3(0), 1), {{0.25f, 0, 0}, 0}, {{0, 0, 9}, 0}}) {
        node.Find("knife")->SetPosition(knife);
        EXPECT_EQ(node.Get<DepthIntersectionTest>().Overlay().value().color.r, red);
    }
}

TEST_F(Geometry, APathIsSampledInItsNodesSpaceAndTurnedOnce) {
    auto& path = Build(R"({"rotation": [0, 90, 0], "BezierData": {"scales": [1, 1, [1, 3, 1]]}})").Get<BezierData>();
    std::vector<float> reached;
    path.MoveThrough(0.5f, [&](int, Vec3 position, Quat rotation, Vec3) {
        reached.push_back(position.z);
        EXPECT_THAT(rotation * axis::Forward, IsNear(axis::Right));
    });
    // Local z, in half steps over two curves, from -1 to 4 and from 4 to 9; the start itself is
    // not reported. In world space the path runs along x.
    EXPECT_THAT(reached, ElementsAre(1.5f, 4, 6.5f, 9));
    // Point 3 is the second anchor: halfway from its y of 1 to the next one's 3 is 2. Point 6 is
    // the last and has no next, so it keeps 3.
    EXPECT_FLOAT_EQ(path.BezierTransform().GetWorldScale(3, 0.5f).y, 2);
    EXPECT_FLOAT_EQ(path.BezierTransform().GetWorldScale(6, 0.5f).y, 3);
    EXPECT_THAT(path.BezierTransform().GetControlRotation(3, 0.5f) * axis::Forward, IsNear(axis::Right));
    EXPECT_THAT([&] { path.MoveThrough(0, {}); }, FailsWith("step"));
}

TEST_F(Geometry, APathIsEditedAndSmoothed) {
    auto& path = Build(R"({"position": [10, 0, 0], "BezierData": {"scales": [1, 3, 5]}})").Get<BezierData>();
    int changes = 0;
    const Subscription counting = path.SubscribeOnChanges([&] { ++changes; });
    // The point is in world space: x 12 less the node's 10 is 2 in the path. The new anchor's
    // scale is the mean of its neighbours, (1 + 3) / 2 = 2.
    path.AddControlPoint(0, {12, 0, 1.5f});
    ASSERT_EQ(path.Points().size(), 10);
    EXPECT_THAT(path.Points()[1], IsNear(Vec3(0, 0, -0.375f)));
    EXPECT_THAT(path.Points()[2], IsNear(Vec3(2, 0, 0.25f)));
    EXPECT_THAT(path.Scales(), ElementsAre(Vec3(1), Vec3(2), Vec3(3), Vec3(5)));

    path.Butify(3);
    EXPECT_THAT(path.Points()[1], IsNear(Vec3(1, 0, -1)));
    EXPECT_THAT(path.Points()[5], IsNear(Vec3(0, 0, 3)));
    // Highest index first, since each removal takes three points out and moves the later ones
    // down.
    path.RemoveControlPoint(9);
    path.RemoveControlPoint(3);
    EXPECT_THAT(path.Points(), ElementsAre(Vec3(0, 0, -1), testing::_, testing::_, Vec3(0, 0, 4)));
    EXPECT_EQ(changes, 4);
    EXPECT_THAT([&] { path.RemoveControlPoint(0); }, FailsWith("two anchors"));
}

}  // namespace

}  // namespace tests
