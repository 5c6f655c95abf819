/*
 * Stages battles of two equal armies and measures a physics step, the search for targets and the
 * draw calls. Face prepares the save, starts the arena, fills up the enemy side, lines up both
 * armies and lets the fight get going; each test begins with it, directly or through
 * CompareWithCrowd. The comparison sets one fixed step of the whole game against a BareCrowd of as
 * many agents on the arena's own mesh.
 */
#include "battle/entities/playable_spawn_service.h"
#include "battle/entities/unit_state_machine.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/graphics.h"
#include "harness.h"
#include "support/battle_fixture.h"

namespace bench {
namespace {

using namespace battle;

/// The arena with two armies of a given size in blocks that face each other across the middle.
class Arena : public tests::BattleTest {
protected:
    /// Both armies, fighting.
    void Face(int perSide) {
        // The save has to be in place before StartArena, since the size of the player's army comes
        // from it.
        GiveSave("PlayerUpgradeProgressData", fmt::format(R"({{"ant_count": {{"ant-normal": {}}}}})", perSide));
        StartArena();
        PlayableStatesView& states = driver.Resolve<PlayableStatesView>();
        auto& spawner = driver.Resolve<PlayableSpawnService>();
        Node& enemies = driver.Resolve<EnemyFormationView>().ParentRoot();
        for (int i = 0; i < perSide; ++i) Place(Storages().PlayerStorage().Item(i), Slot(i, -1), states.IdleState());
        // The level may bring enemies of its own, so only those missing up to perSide are spawned.
        for (int i = Storages().EnemyStorage().Count(); i < perSide; ++i) {
            PlayableEntity& unit = spawner.Spawn("termite-normal");
            unit.GetNode().SetParent(enemies);
            Place(unit, Slot(i, 1), states.IdleState());
            Storages().EnemyStorage().Add(unit);
        }
        // Goes over the whole enemy side again, so that the units the level brought also stand in
        // the block.
        for (int i = 0; i < perSide; ++i) Place(Storages().EnemyStorage().Item(i), Slot(i, 1), states.IdleState());
        driver.Wait(0.2);
        driver.Resolve<IBattleMainController>().StartBattle();
        driver.Wait(1.5);  // Until they are all under way.
    }
    // A negative side is the player's. Index 26 with side -1 is column 1 of row 1: x = (1 - 12.5)
    // * 1.1 = -12.65 and z = -(2.5 + 1.1) = -3.6, with the direction (0, 0, 1) toward the middle.
    static FormationData Slot(int index, float side) {
        constexpr int Columns = 25;
        return {{(static_cast<float>(index % Columns) - Columns / 2.f) * 1.1f, 0,
                 side * (2.5f + static_cast<float>(index / Columns) * 1.1f)},
                {0, 0, -side}};
    }
    static void Place(PlayableEntity& unit, FormationData slot, State* state) {
        ConfigurationService::Configure(unit, slot, slot, state);
    }
    // Needs the battle scene to be loaded, so CompareWithCrowd asks for it after Face.
    NavSurface& Ground() { return *Game().scenes.Find("Battle")->Root().Find<NavSurface>("arena"); }

    /// A step of the fight beside a bare crowd of as many agents walking to the middle.
    void CompareWithCrowd(int perSide, std::string_view what) {
        Face(perSide);
        // The first ant's radius and speed stand for every agent in the crowd, termites included.
        const auto& agent = Storages().PlayerStorage().Item(0).GetNode().Get<NavAgent>();
        BareCrowd crowd(Ground().GetMesh(), 2 * perSide, agent.radius, agent.speed);
        for (int i = 0; i < perSide; ++i) {
            crowd.Add(Slot(i, -1).Position, {});
            crowd.Add(Slot(i, 1).Position, {});
        }
        const auto times =
            SecondsPerCall(100, {[&] { Game().Frame(Time::FixedStep); }, [&] { crowd.Update(Time::FixedStep); }});
        ExpectAtMost(what, times[0] / times[1], 1.5);
    }
};

TEST_F(Arena, AStepOf200Against200CostsLittleMoreThanABareCrowd) {
    CompareWithCrowd(200, "A physics step of 200 against 200, in bare crowd updates of 400 agents");
}

TEST_F(Arena, AStepOf500Against500CostsLittleMoreThanABareCrowd) {
    CompareWithCrowd(500, "A physics step of 500 against 500, in bare crowd updates of 1,000 agents");
}

TEST_F(Arena, TheSearchAllocatesNothing) {
    Face(200);
    SearchAction search(Game().layers.Mask({"Unit"}));
    const auto& army = Storages().PlayerStorage().Army();
    // One search goes ahead uncounted, so that whatever is set up on first use stays out of the
    // figure.
    search.Act(*army.front());
    ExpectAtMost("Allocations in a search of every ant", AllocationsDuring([&] {
                     for (PlayableEntity* unit : army) search.Act(*unit);
                 }),
                 0);
}

TEST_F(Arena, AFightTakesFewDrawCalls) {
    Face(100);
    Game().Draw();
    ExpectAtMost("Draw calls of a fight of 100 against 100", Game().graphics.Stats().drawCalls, 60);
}

}  // namespace
}  // namespace bench
