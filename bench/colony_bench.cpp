/*
 * Measures the colony on its largest level: how a tick grows with the number of ants, what it
 * allocates, and what a frame costs to draw. Colony loads a save that starts on that level, and
 * Send or Work brings out the ants before anything is timed. Ticks are set against a BareCrowd or
 * against ticks with fewer ants, and whole frames against ReferenceScene, which runs a second
 * engine of its own beside the colony's.
 */
#include "app/game.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "harness.h"
#include "support/colony_fixture.h"

namespace bench {
namespace {

constexpr Int2 PhoneScreen{540, 960};

/// What a frame is measured against: a lit ground and one instanced draw of 500 meshes of 150 triangles.
class ReferenceScene {
public:
    ReferenceScene() {
        // The size must be set before Start for the reference to be drawn at the same resolution
        // as the colony.
        driver.host.options.size = PhoneScreen;
        driver.Start();
        Build(R"({"children": [{"scale": 80, "MeshRenderer": {"mesh": "plane"}},
            {"position": [0, 70, -50], "rotation": [55, 0, 0], "Camera": {"fieldOfView": 80}, "Light": {}}]})");
        const auto ball = std::make_shared<Mesh>(MakeSphere(15, 6));
        for (int i = 0; i < 500; ++i) {
            Node& node = Build(R"({"MeshRenderer": {"mesh": "cube"}})");
            // All 500 nodes share this one mesh, which lets them go out in a single instanced
            // draw.
            node.Get<MeshRenderer>().mesh = ball;
            const float side = i % 2 == 0 ? 1 : -1;
            node.SetPosition(
                {static_cast<float>(i / 2 % 25 - 12) * 1.2f, 0.5f, side * (4 + static_cast<float>(i / 50) * 1.2f)});
        }
        // One step here takes the new nodes through their first update, outside the measured
        // frames.
        driver.Step();
    }
    void Frame() {
        driver.Step();
        driver.Screenshot();
    }
    int Triangles() {
        // Draws first, as the stats describe the latest frame.
        driver.Screenshot();
        return static_cast<int>(driver.Game().graphics.Stats().triangles);
    }

private:
    Node& Build(std::string_view json) {
        // Each piece of JSON gets an asset name of its own, reference1, reference2 and so on, so
        // that none replaces another.
        const std::string key = fmt::format("reference{}", ++built);
        driver.Game().assets.Provide(key + ".json", std::string(json));
        return driver.Game().scenes.Project().Root().Instantiate(key);
    }

    // Declared before the driver, which is given its path: the folder exists first and is removed
    // only after the driver is gone.
    TempFolder data;
    drive::Driver driver{{.dataFolder = data.path}, [](Engine& game) {
                             app::RegisterComponents(game.components);
                             game.scenes.OpenProject({});
                         }};
    int built = 0;
};

/// The colony on its largest level, the cake, with the main screen in front.
class Colony : public ColonyTest {
protected:
    void SetUp() override {
        driver.host.options.size = PhoneScreen;
        GiveSave("WorldSaveData", R"({"LocationID": "Kitchen", "LocationSaves": {
            "Forest": {"State": 3}, "Picnic": {"State": 3}, "Beach": {"State": 3}, "Garden": {"State": 3},
            "Kitchen": {"State": 2, "LevelNumber": 4}}})");
        StartColony();
        UntilLoaded();
        // The bars are meant for this level, so a save that leads elsewhere stops the test here.
        ASSERT_EQ(World().CurrentLevel()->LevelId(), "cake");
    }

    /// Raises the pool where it is too small and sends that many ants out at once.
    void Send(int count) {
        Army().FindAnts(count);
        // The condition does the work: each FindFreeAnt sends one more ant out. The count is
        // tested first, so no ant is taken beyond it, and running out of free ants ends the loop
        // as well. Ants already out count too: Send(200) with 10 active adds 190.
        while (std::ssize(Army().ActiveAnts()) < count && Army().FindFreeAnt()) {
        }
    }
    /// Plays until all of them work.
    void Work(int count) {
        Send(count);
        driver.Wait(4);
    }
    // Also true when no ant is out, so it says something only after Send.
    bool AllWalk() {
        const auto ants = Army().ActiveAnts();
        return std::all_of(ants.begin(), ants.end(),
                           [](auto* ant) { return ant->CurrentActivity() == Activities::walk; });
    }
    double SecondsPerTick(int calls = 60) {
        return SecondsPerCall(calls, [&] { driver.Step(); });
    }
    int DrawCalls() {
        Game().Draw();
        return Game().graphics.Stats().drawCalls;
    }
};

TEST_F(Colony, ATickCostsLessThanTheCrowdItWouldTake) {
    Work(1000);
    const auto ants = Army().ActiveAnts();
    const NavAgent& first = ants.front()->GetNode().Get<NavAgent>();
    BareCrowd crowd(World().GetNode().Get<NavSurface>().GetMesh(), 1000, first.radius, first.speed);
    for (const AntController* ant : ants) {
        const auto& agent = ant->GetNode().Get<NavAgent>();
        // Each agent of the crowd starts where an ant is now and heads for that ant's goal, so
        // both sides have the same routes to walk.
        crowd.Add(ant->GetNode().Position(), agent.Destination());
    }
    const auto times = SecondsPerCall(120, {[&] { driver.Step(); }, [&] { crowd.Update(driver.frameTime); }});
    ExpectAtMost("A tick of 1,000 working ants, in bare crowd updates of as many agents", times[0] / times[1], 0.5);
}

TEST_F(Colony, AntsCostInProportion) {
    // Long enough in each for the ants to be out and back, so that both see the same mix of work.
    Work(250);
    driver.Wait(10);
    const double few = SecondsPerTick(300);
    Work(2000);
    driver.Wait(10);
    const double many = SecondsPerTick(300);
    // Eight times the ants may cost ten times as much, which leaves a quarter on top of strict
    // proportion.
    ExpectAtMost("A tick of 2,000 working ants, in ticks of 250", many / few, 10);
}

TEST_F(Colony, AWalkingAntAllocatesNothing) {
    Send(2000);
    driver.Wait(0.5);  // On their way out to the food, which is further than that.
    ASSERT_TRUE(AllWalk());
    ExpectAtMost("Allocations in a tick of 2,000 walking ants", AllocationsDuring([&] { driver.Step(); }), 0);
    // Checked again after the tick: had an ant arrived during it, the count would have covered
    // more than walking.
    EXPECT_TRUE(AllWalk());
}

TEST_F(Colony, AFrameCostsLittleMoreThanAPlainScene) {
    Work(100);
    ReferenceScene reference;
    // 500 * 150 is 75,000 triangles; the ground comes on top, hence at least.
    ASSERT_GE(reference.Triangles(), 500 * 150) << "all of the reference must be in view";
    const auto times = SecondsPerCall(30, {[&] {
                                               driver.Step();
                                               driver.Screenshot();
                                           },
                                           [&] { reference.Frame(); }});
    ExpectAtMost("A frame of the main screen with 100 ants on the largest level, in reference frames",
                 times[0] / times[1], 2);
}

TEST_F(Colony, TheMainScreenTakesFewDrawCalls) {
    Work(10);
    ExpectAtMost("Draw calls of the main screen with 10 ants on the largest level", DrawCalls(), 60);
    Work(200);
    // The bar is the same as for 10 ants, so the extra 190 have to share draws.
    ExpectAtMost("Draw calls of the main screen with 200 ants on the largest level", DrawCalls(), 60);
}

}  // namespace
}  // namespace bench
