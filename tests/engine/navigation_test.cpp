/*
 * Builds navigation meshes over a small floor and walks agents across them frame by frame. The
 * fixture supplies the surface, with its wall, but no mesh: a test builds one itself, or calls
 * OpenGround to have one without the wall. Agents are warped to their start, given a destination
 * and then watched, with checks made either after each frame or at the end.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "support/fixtures.h"

namespace tests {
namespace {

class NavigationTest : public EngineTest {
protected:
    /// A floor 30 across, with a wall from x = -5 to 5 through its middle.
    NavSurface& surface = Build(R"({"NavSurface": {}, "children": [
        {"scale": 30, "MeshRenderer": {"mesh": "plane"}},
        {"name": "wall", "Collider": {"shape": "Box", "size": [10, 1.6, 1]}}]})")
                              .Get<NavSurface>();

    // The wall has to be switched off before the build, or the mesh would still have a gap where
    // it stood.
    void OpenGround() {
        surface.Find("wall")->SetActive(false);
        surface.Build();
    }
    // The fields are pasted into the component's JSON as they are, so they must be a valid list of
    // members or empty.
    NavAgent& Agent(Vec3 from, std::string_view fields = "") {
        auto& agent = Build(fmt::format(R"({{"NavAgent": {{{}}}}})", fields)).Get<NavAgent>();
        agent.Warp(from);
        return agent;
    }
    /// Plays for some seconds and calls `check` after each frame.
    void Watch(float seconds, const std::function<void()>& check = [] {}) {
        // Frames are 1/60 of a second, so 3.5 seconds make 210 of them. An ASSERT inside the check
        // returns from that one call only, and the remaining frames still run.
        for (int i = 0; i < seconds * 60; ++i) {
            Game().Frame(1 / 60.f);
            check();
        }
    }
    static Vec3 At(const NavAgent& agent) { return agent.GetNode().Position(); }
};

TEST_F(NavigationTest, AWorkerBuildArrivesAtAFixedFrameAndSurvivesItsSurface) {
    Task<> build = surface.BuildAsync();
    int frames = 0;
    // No mesh may show up early: the build arrives after the same number of frames however long
    // the worker takes.
    for (; !build.IsDone(); ++frames) {
        EXPECT_FALSE(surface.GetMesh());
        Game().Frame(0.01f);
    }
    EXPECT_EQ(frames, NavSurface::BuildFrames);
    EXPECT_NEAR(Game().navigation.SamplePosition({3, 0.5f, 8}, 1).value().y, 0, 0.01f);
    // The floor ends at 15, so a point at 17 is 2 away from it and beyond the search distance of
    // 1.
    EXPECT_FALSE(Game().navigation.SamplePosition({17, 0, 0}, 1));
    EXPECT_FALSE(Game().navigation.SamplePosition({3, 0, 8}, 1, "another type"));

    NavAgent& agent = Agent({3, 0, 8});
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The surface goes while its second build is under way. The task must still finish, or whoever
    // awaits it would hang, and the agent loses its mesh.
    build = surface.BuildAsync();
    surface.GetNode().Destroy();
    Watch(0.1f);
    EXPECT_TRUE(build.IsDone());
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallFacingForwardAndStopsShort) {
    surface.Build();
    NavAgent& agent = Agent({1, 0, -6}, R"("speed": 5, "stoppingDistance": 1, "trailWidth": 1)");
    agent.SetDestination({1, 0, 6});
    // The straight line at x = 1 would cross the wall, so staying out of its box proves that the
    // agent went round.
    Watch(5, [&] { ASSERT_FALSE(std::abs(At(agent).x) < 5 && std::abs(At(agent).z) < 0.5f); });
    EXPECT_TRUE(agent.ReachedDestination());
    EXPECT_NEAR(glm::distance(At(agent), agent.Destination()), 0.95f, 0.06f);
    EXPECT_LT(Angle(agent.GetNode().Forward(), agent.Destination() - At(agent)), 25);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavigationTest, StoppingAndRebuildingKeepThePathAndWarpingClearsIt) {
    OpenGround();
    NavAgent& agent = Agent({0, 0, -10}, R"("speed": 4)");
    agent.SetDestination({0, 0, 40});  // Off the ground: it goes to the edge.
    Watch(1);
    // A full second at speed 4 would lead from -10 to -6; the agent is 0.2 short of that.
    EXPECT_NEAR(At(agent).z, -6.2f, 0.1f);
    agent.isStopped = true;
    surface.Build();
    Watch(1);
    EXPECT_NEAR(At(agent).z, -6.2f, 0.1f);
    // No new destination is given, so walking on proves that the path outlived both the stop and
    // the rebuild.
    agent.isStopped = false;
    Watch(6);
    EXPECT_NEAR(At(agent).z, 14.4f, 0.3f);
    // Standing at the edge of the ground does not count as arrival, since the destination asked
    // for is still far off.
    EXPECT_FALSE(agent.ReachedDestination());

    agent.Warp({2, 1, 2});
    // The warp put the agent down on the ground at y = 0. Had the old path been kept, it would
    // have walked away within this second.
    Watch(1);
    EXPECT_LT(glm::distance(At(agent), Vec3(2, 0, 2)), 0.01f);
}

TEST_F(NavigationTest, AgentsOnOneTrailSpreadOut) {
    OpenGround();
    std::vector<NavAgent*> agents;
    // They share one start and one destination, so whatever distance lies between them later comes
    // from avoidance.
    for (int i = 0; i < 12; ++i) {
        agents.push_back(&Agent({0, 0, -12}, R"("trailWidth": 1.5, "avoidance": "Separate", "stoppingDistance": 0.5)"));
        agents.back()->SetDestination({0, 0, 12});
    }
    Watch(3.5f);
    for (const NavAgent* a : agents) {
        for (const NavAgent* b : agents) EXPECT_TRUE(a == b || glm::distance(At(*a), At(*b)) > 0.3f);
    }
    Watch(8);
    for (const NavAgent* agent : agents) EXPECT_LT(glm::distance(At(*agent), agent->Destination()), 1.5f);
}

TEST_F(NavigationTest, SteeringAgentsFlowRoundLockedOnesAndSurroundTheirTarget) {
    OpenGround();
    // The stopping distance of 1.2 is more than two radii, 0.5 + 0.5, so an attacker can arrive
    // without overlapping the target.
    constexpr auto Unit = R"("avoidance": "Steer", "radius": 0.5, "stoppingDistance": 1.2)";
    NavAgent& target = Agent({0, 0, 5}, Unit);
    target.locked = true;
    std::vector<NavAgent*> attackers;
    for (int i = 0; i < 5; ++i) {
        attackers.push_back(&Agent({0, 0, -1.5f * i}, Unit));
        attackers.back()->SetDestination(At(target));
    }
    Watch(10, [&] {
        for (NavAgent* a : attackers) {
            // Set anew each frame: an attacker that has arrived stands fast and the others must
            // find a way round it.
            a->locked = a->ReachedDestination();
            for (const NavAgent* b : attackers) ASSERT_TRUE(a == b || glm::distance(At(*a), At(*b)) > 0.8f);
        }
    });
    for (const NavAgent* attacker : attackers) EXPECT_TRUE(attacker->ReachedDestination());
    EXPECT_NEAR(At(target).z, 5, 1e-4f);

    // With avoidance off, even locked agents are no obstacle, so the passer goes straight through
    // the target at z = 5 without leaving x = 0.
    for (NavAgent* attacker : attackers) attacker->avoidanceEnabled = false;
    target.avoidanceEnabled = false;
    NavAgent& passer = Agent({0, 0, 0}, Unit);
    passer.SetDestination({0, 0, 12});
    Watch(4, [&] { ASSERT_NEAR(At(passer).x, 0, 0.01f); });
    EXPECT_TRUE(passer.ReachedDestination());
}

}  // namespace
}  // namespace tests
