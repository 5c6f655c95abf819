/*
 * Reads the baked levels, grounds and insect models out of the game's assets and checks them
 * against limits on size, shape and reach. The fixture decodes a baked file and turns a ground's
 * walkable mesh into a navigation surface, and the walking tests send a real agent across that
 * surface. All grounds share the game's one navigation world, so agent and floor are destroyed
 * before the next ground is loaded. The last two tests measure the insect models and collect a
 * draw list from a crowd of ants.
 */
#include "colony/world/baked/baked_ground.h"
#include "colony/world/baked/baked_level.h"
#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/mesh_renderer.h"
#include "support/fixtures.h"
#include "visual/drivers/vignette_renderer.h"

namespace tests {

namespace {

using namespace colony;

class ShippedContent : public EngineTest {
protected:
    // Baked can be any type with a static Read(ByteReader&). Callers have to name it, since it
    // can't be deduced from the file name.
    template <class Baked>
    Baked Load(const std::string& file) {
        const std::string bytes = Game().assets.Read(file);
        ByteReader reader(bytes);
        return Baked::Read(reader);
    }
    // The node starts with an empty MeshRenderer, so the walkable mesh has to be set before the
    // surface is built. The node belongs to the scene, and the caller destroys it.
    Node& Floor(const BakedGround& ground) {
        Node& floor = Build(R"({"NavSurface": {}, "MeshRenderer": {}})");
        ground.Show(Root());
        floor.Get<MeshRenderer>().mesh = ground.walkable;
        floor.Get<NavSurface>().Build();
        return floor;
    }
};

TEST_F(ShippedContent, EveryLevelIsPreparedForPlay) {
    const auto keys = Game().assets.List("levels", ".level");
    // Without this count an empty listing would skip the loop and pass. Adding or removing a level
    // means changing it.
    EXPECT_EQ(keys.size(), 25u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto level = Load<BakedLevel>(key + ".level");
        // The last stage has to meet this limit as well as the general one in the loop.
        EXPECT_LE(level.stages.back().pieces.size(), BakedLevel::LargestLastStage);
        for (const BakedStage& stage : level.stages) {
            EXPECT_LE(stage.pieces.size(), BakedLevel::LargestStage);
            for (const BakedPiece& piece : stage.pieces) {
                // A closed solid needs at least four faces, as a tetrahedron has.
                ASSERT_GT(piece.mesh->TriangleCount(), 3u);
                ASSERT_FALSE(piece.neighbours.empty());
                ASSERT_LE(piece.neighbours.size(), 6u);
                // Neighbours are indexes into the pieces of the same stage, not of the whole
                // level.
                for (const int other : piece.neighbours)
                    ASSERT_LE(glm::distance(stage.pieces[other].position, piece.position), 2);
            }
        }
    }
}

TEST_F(ShippedContent, AnAntCanWalkFromEveryNestToBelowEveryPieceAndBack) {
    auto keys = Game().assets.List("grounds", ".ground");
    // The arena has a test of its own below.
    std::erase(keys, "grounds/arena");
    EXPECT_EQ(keys.size(), 5u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto ground = Load<BakedGround>(key + ".ground");
        Node& floor = Floor(ground);
        auto& ant = Build(R"({"NavAgent": {"speed": 20}})").Get<NavAgent>();
        ant.Warp(ground.home);

        // One goal comes from the ground and two from each of its levels. With five levels that
        // makes 1 + 5 * 2 = 11, the count expected below.
        std::vector<Vec3> goals{ground.relaxZone};
        // A ground's file name is also the folder of its levels, so "grounds/x" looks in
        // "levels/x".
        for (const std::string& level : Game().assets.List("levels/" + Path(key).filename().string(), ".level")) {
            Vec3 farthest;
            for (const BakedStage& stage : Load<BakedLevel>(level + ".level").stages) {
                for (const BakedPiece& piece : stage.pieces) {
                    // Drops the height: a piece at (2, 5, -1) is reached from (2, 0, -1), counted
                    // from the food's position.
                    const Vec3 below = piece.position * Vec3(1, 0, 1);
                    ASSERT_TRUE(Game().navigation.SamplePosition(ground.food + below, 0.5f, "")) << level;
                    if (SqrLength(below) > SqrLength(farthest)) farthest = below;
                }
            }
            // Going home after each level's farthest piece makes the agent prove the way back as
            // well as the way out.
            goals.insert(goals.end(), {ground.food + farthest, ground.home});
        }
        EXPECT_EQ(goals.size(), 11u);
        for (const Vec3 goal : goals) {
            ant.SetDestination(goal);
            driver.Until([&] { return glm::distance(ant.GetNode().Position(), goal) < 0.5f; });
        }
        ant.GetNode().Destroy();
        floor.Destroy();
        driver.Step();
    }
}

TEST_F(ShippedContent, AUnitCanCrossTheArenaFromEitherArmysSide) {
    const auto ground = Load<BakedGround>("grounds/arena.ground");
    Node& floor = Floor(ground);
    auto& unit = Build(R"({"NavAgent": {"speed": 20}})").Get<NavAgent>();
    unit.Warp({0, 0, 0});
    // From the near rows to the far ones, round the edge and back through the middle.
    for (const Vec3 goal : {Vec3(0, 0, 12), Vec3(-6, 0, 10), Vec3(6, 0, 2), Vec3(-6, 0, 2), Vec3(0, 0, 0)}) {
        unit.SetDestination(goal);
        driver.Until([&] { return glm::distance(unit.GetNode().Position(), goal) < 0.5f; });
    }
    // The walkable area has to end: nothing within 0.5 of this point may belong to it.
    EXPECT_FALSE(Game().navigation.SamplePosition({0, 0, 17}, 0.5f, ""));
    unit.GetNode().Destroy();
    floor.Destroy();
}

TEST_F(ShippedContent, EveryBattleUnitIsJointedAndItsBossIsBigger) {
    for (const char* unit : {"ant", "tarantula", "black_widow", "cockroach", "bumblebee", "termite"}) {
        SCOPED_TRACE(unit);
        const auto normal = Game().assets.Get<Mesh>(fmt::format("models/insects/{}", unit));
        const auto boss = Game().assets.Get<Mesh>(fmt::format("models/insects/{}_boss", unit));
        EXPECT_LE(normal->TriangleCount(), 500u);
        EXPECT_LE(boss->TriangleCount(), 1000u);
        EXPECT_FALSE(normal->uvs.empty());
        EXPECT_FALSE(boss->uvs.empty());
        // A normal unit 1 long needs a boss longer than 1.3.
        EXPECT_GT(boss->CalculateBounds().Size().z, normal->CalculateBounds().Size().z * 1.3f);
        // The lowest vertex has to be near or under zero, or the unit would float above its own
        // origin.
        EXPECT_LT(normal->CalculateBounds().min.y, 0.05f);
    }
}

TEST_F(ShippedContent, AnArmyOfCheapAntsIsTwoDrawsAndOutOfStep) {
    EXPECT_LE(Game().assets.Get<Mesh>("models/insects/ant")->TriangleCount(), 500u);
    // The camera shades the corners of the screen; only the ants count here.
    Root().Instantiate("objects/colony_camera").Get<visual::VignetteRenderer>().SetTransparency(0);
    for (int i = 0; i < 20; ++i)
        Root().Instantiate<Animator>("objects/insects/ant").SetTrigger(i % 2 == 0 ? "Walk" : "Eat");
    driver.Step();

    DrawList list;
    Game().graphics.OnCollect(list);
    std::set<std::pair<const Mesh*, const Material*>> draws;
    std::set<float> motions, times;
    for (const DrawItem& item : list.items) {
        // Ants that share both mesh and material fall into one entry, so the set's size is the
        // number of different draws.
        draws.emplace(item.mesh, item.material);
        // Small meshes count as draws above but carry no motion to compare.
        if (item.mesh->TriangleCount() < 100) continue;
        motions.insert(item.custom.x);
        times.insert(item.custom.y);
    }
    EXPECT_EQ(draws.size(), 2u);
    // Two triggers give two motion numbers, while twenty different times mean that no two ants
    // move in step.
    EXPECT_THAT(motions, testing::ElementsAre(1, 2));
    EXPECT_EQ(times.size(), 20u);
}

}  // namespace

}  // namespace tests
