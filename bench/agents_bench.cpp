/*
 * Puts up to 1,000 navigating agents on a flat plane and measures their draw calls, frame time,
 * allocations and ground searches. Grow fills the fixture's list with two blocks of agents that
 * walk through each other, after SetUp has built the surface they stand on. The timing tests of
 * the crowd then start a BareCrowd on the same mesh, from the agents' current positions and with
 * their radius, and judge the ratio of the two median times.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "harness.h"

namespace bench {
namespace {

class Agents : public EngineTest {
protected:
    static constexpr float Speed = 3.5f;

    NavSurface& surface = Build(R"({"NavSurface": {}, "children": [
        {"scale": 80, "MeshRenderer": {"mesh": "plane"}},
        {"position": [0, 70, -50], "rotation": [55, 0, 0], "Camera": {"fieldOfView": 80}, "Light": {}}]})")
                              .Get<NavSurface>();
    std::vector<NavAgent*> agents;

    void SetUp() override { surface.Build(); }

    /// Two blocks that face each other.
    static Vec3 Slot(int index) {
        // Odd indices mirror the even ones before them. Index 53 gets side -1, column 26 % 25 - 12
        // = -11 and row 1, so it stands at x = -13.2, z = -5.2, across from index 52.
        const float side = index % 2 == 0 ? 1 : -1;
        return {static_cast<float>(index / 2 % 25 - 12) * 1.2f, 0, side * (4 + static_cast<float>(index / 50) * 1.2f)};
    }
    // Every goal has x = 0, so the blocks also squeeze together on their way and have to avoid one
    // another.
    static Vec3 Opposite(Vec3 slot) { return {0, 0, slot.z > 0 ? -35 : 35}; }

    void Grow(int count, std::string_view fields) {
        const std::string json =
            fmt::format(R"({{"NavAgent": {{{}}}, "MeshRenderer": {{"mesh": "cube"}}, "Collider": {{}}}})", fields);
        // Counting from the current size makes this a top-up: Grow(500) after Grow(5) builds 495
        // more and leaves the first five on their way.
        for (auto i = static_cast<int>(agents.size()); i < count; ++i) {
            NavAgent& agent = *agents.emplace_back(&Build(json).Get<NavAgent>());
            agent.Warp(Slot(i));
            agent.SetDestination(Opposite(Slot(i)));
            agent.GetNode().Get<Collider>().SetGroup(i % 2);
        }
        driver.Wait(0.5);
    }
    int DrawCalls() {
        Game().Draw();
        return Game().graphics.Stats().drawCalls;
    }
};

constexpr auto Walker = R"("avoidance": "Separate", "trailWidth": 1)";

TEST_F(Agents, AreDrawnTogether) {
    Grow(5, Walker);
    const int few = DrawCalls();
    const std::size_t fewTriangles = Game().graphics.Stats().triangles;
    Grow(500, Walker);
    ExpectAtMost("Draw calls for 500 walking agents (the bar is those for 5)", DrawCalls(), few);
    // The stats are those of the frame that DrawCalls drew just above. A cube has 12 triangles, so
    // 495 more agents add 5,940 if none is culled.
    EXPECT_EQ(Game().graphics.Stats().triangles - fewTriangles, 495u * 12) << "all of them must be in view";
}

TEST_F(Agents, WalkCheaply) {
    Grow(1000, Walker);
    BareCrowd crowd(surface.GetMesh(), 1000, agents[0]->radius, Speed);
    for (const NavAgent* agent : agents) crowd.Add(agent->GetNode().Position(), agent->Destination());
    const auto times = SecondsPerCall(200, {[&] { driver.Step(); }, [&] { crowd.Update(driver.frameTime); }});
    ExpectAtMost("A frame of 1,000 walking agents, in bare crowd updates", times[0] / times[1], 0.25);
    ExpectAtMost("Allocations in a second of their walk", AllocationsDuring([&] { driver.Wait(1); }), 0);
}

TEST_F(Agents, FindTheGroundBelowAHighGoalCheaply) {
    const auto findFrom = [&](float height) {
        // The height is captured by value, as the parameter is gone by the time SecondsPerCall
        // runs the returned lambda.
        return [this, height] {
            EXPECT_TRUE(surface.GetMesh()->Nearest({1, height, 1}, std::numeric_limits<float>::max()));
        };
    };
    const auto times = SecondsPerCall(21, {findFrom(7), findFrom(0)});
    ExpectAtMost("Finding the ground from high above it, in searches from the ground", times[0] / times[1], 10);
}

TEST_F(Agents, SteerAndSearchCheaply) {
    Grow(1000, R"("avoidance": "Steer", "radius": 0.5, "stoppingDistance": 1.2)");
    BareCrowd crowd(surface.GetMesh(), 1000, agents[0]->radius, Speed);
    for (const NavAgent* agent : agents) crowd.Add(agent->GetNode().Position(), {});
    const auto chase = [&] {
        // The hits go into a buffer on the stack, which keeps the search itself from needing the
        // heap; the test allows no allocation at all.
        std::array<PhysicsHit, 4> buffer;
        for (int i = 0; i < std::ssize(agents); ++i) {
            const Ray sweep{agents[i]->GetNode().Position(), axis::Up};
            const auto hits = Game().physics.SphereCast(sweep, 15, 1, AllLayers, buffer, i % 2);
            // An agent that hits nothing keeps the destination it had.
            if (!hits.empty()) agents[i]->SetDestination(hits.front().point);
            agents[i]->locked = agents[i]->ReachedDestination();
        }
        Game().Frame(Time::FixedStep);
    };
    const auto times = SecondsPerCall(200, {chase, [&] { crowd.Update(Time::FixedStep); }});
    ExpectAtMost("A step of 500 agents chasing 500, in bare crowd updates", times[0] / times[1], 1);
    ExpectAtMost("Allocations in that step", AllocationsDuring(chase), 0);
}

}  // namespace
}  // namespace bench
