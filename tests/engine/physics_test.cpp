/*
 * Builds colliders from JSON and questions the physics world with rays and sphere casts. The
 * expected distances follow from where the nodes stand and how they are scaled, and several
 * queries come directly after a change, with no frame in between.
 */
#include "engine/physics/collider.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARayMeetsEachShapeWhereItsSurfaceIs) {
    // Scaled by 2, each shape reaches 1 from its centre at z = 10, so its near surface is at 9 and
    // a ray 1.1 to the side passes by.
    for (const char* shape : {R"("Collider": {})", R"("Collider": {"shape": "Box"})",
                              R"("Collider": {"shape": "Mesh"}, "MeshRenderer": {"mesh": "cube"})"}) {
        SCOPED_TRACE(shape);
        Node& node = Build(fmt::format(R"({{"position": [0, 0, 10], "rotation": [0, 90, 0], "scale": 2, {}}})", shape));
        Physics& physics = Game().physics;
        // The direction is 3 long, yet the distance comes back in world units and not in multiples
        // of it.
        EXPECT_NEAR(physics.Raycast({{}, {0, 0, 3}}).value().distance, 9, 1e-4f);
        EXPECT_FALSE(physics.Raycast({{}, axis::Forward}, 8.9f));
        EXPECT_FALSE(physics.Raycast({{}, -axis::Forward}));
        EXPECT_FALSE(physics.Raycast({{1.1f, 0, 0}, axis::Forward}));
        EXPECT_FALSE(physics.Raycast({{0, 0, 10}, axis::Forward})) << "from inside";
        // Otherwise this shape would still be in the way of the next one's rays.
        node.SetActive(false);
    }
}

TEST_F(PhysicsTest, QueriesFollowMovesLayersAndSwitches) {
    Node& parent = Build(R"({"children": [{"name": "near", "position": [0, 0, 3], "Collider": {}}]})");
    Node& near = *parent.Find("near");
    Build(R"({"name": "far", "position": [0, 0, 6], "layer": "Ground", "Collider": {}})");
    const LayerMask ground = Game().layers.Mask({"Ground"});
    const auto first = [&](LayerMask mask = AllLayers) {
        // The value() throws when nothing is hit, so a miss fails the test instead of giving an
        // empty name.
        return Game().physics.Raycast({{}, axis::Forward}, 100, mask).value().collider->GetNode().name;
    };
    EXPECT_EQ(first(), "near");
    EXPECT_EQ(first(ground), "far");
    // Moving the parent takes the child's collider out of the ray at once, without a frame.
    parent.SetPosition({5, 0, 0});
    EXPECT_EQ(first(), "far");
    parent.SetPosition({});
    EXPECT_EQ(first(), "near");
    near.layer = Game().layers.IndexOf("Ground");
    // After the change of layer a frame is run before the query.
    Game().Frame(0.01f);
    EXPECT_EQ(first(ground), "near");
    near.Get<Collider>().SetEnabled(false);
    EXPECT_EQ(first(), "far");
}

TEST_F(PhysicsTest, ASweepKeepsTheNearestHitsInOrder) {
    // Built out of order, so that the sorted result cannot come from the order of creation. Odd
    // positions get group 1, even ones group 0.
    for (const int x : {9, 4, 7, 1, 8, 3, 6, 2, 5}) {
        Build(fmt::format(R"({{"position": [{}, 0, 0], "Collider": {{}}}})", x)).Get<Collider>().SetGroup(x % 2);
    }
    const auto sweep = [&](float radius, std::optional<int> skipped) {
        // Room for three hits: the cast must keep the nearest three, not the first three it finds.
        std::array<PhysicsHit, 3> hits;
        std::vector<float> distances;
        for (const PhysicsHit& hit : Game().physics.SphereCast({{}, axis::Up}, radius, 1, AllLayers, hits, skipped)) {
            distances.push_back(hit.distance);
        }
        return distances;
    };
    EXPECT_THAT(sweep(15, {}), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(sweep(15, 1), testing::ElementsAre(2, 4, 6));
    // Each collider reaches 0.5 from its centre. The one at 2 begins at 1.5 and is touched; the
    // one at 3 begins at 2.5 and is not.
    EXPECT_THAT(sweep(1.6f, {}), testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace tests
