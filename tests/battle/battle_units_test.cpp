/*
 * Puts units into a started arena and checks how they strike, take damage, pick targets, change
 * state, walk and come back from saved data. The tests place units by name, position and team,
 * call the combat, search or state code on them directly, and read the result from the unit, its
 * events or the log. Where an effect comes later than the call, such as the start of a walk, the
 * driver steps a frame or waits before the check. The last two tests restore a whole battle from
 * saved or level data and look at both armies.
 */
#include "battle/entities/playable_entity_animator.h"
#include "engine/animation/animator.h"
#include "engine/assets/archive.h"
#include "engine/audio/audio.h"
#include "engine/nav/nav_agent.h"
#include "support/battle_fixture.h"

namespace tests {
namespace {

using namespace battle;

class BattleUnits : public BattleTest {
protected:
    void SetUp() override { StartArena(); }
};

/// Never falls, and keeps every blow it is dealt.
class BlowRecord final : public IPlayableHealth {
public:
    // It stays alive whatever it is dealt, and its current health equals its total, so a blow can
    // be examined without a death cutting the test short.
    bool IsAlive() const override { return true; }
    SuperNumber TotalHP() const override { return {1, 3}; }
    SuperNumber CurrentHP() const override { return {1, 3}; }
    void ApplyDamage(const DamageData& damageData) override { blows.push_back(damageData); }
    void RefreshHealth(bool) override {}
    void Die() override {}

    std::vector<DamageData> blows;
};

TEST_F(BattleUnits, AStrikeTakesTheAttackersCurrentPaceAndCarriesWhereItCameFrom) {
    PlayableEntity& attacker = Unit("ant-normal", {2, 0, -6}, nullptr, 5);
    PlayableEntity& target = Unit("widow-normal", {2, 0, -4}, nullptr, 6);
    // The reference is taken before the move because the unit owns the record afterwards. Moving
    // the unique_ptr leaves the object where it is, so the reference stays good while the target
    // keeps this health.
    auto record = std::make_unique<BlowRecord>();
    const BlowRecord& received = *record;
    target.LoadHealth(std::move(record));

    PlayableEntityStats& stats = attacker.Stats();
    // Both speeds are changed after the spawn, so the checks below can tell the current values
    // from the defaults, which must still equal the config.
    stats.SetAttackSpeed(2.5f);
    stats.SetSpeed(9);
    EXPECT_EQ(stats.DefaultAttackSpeed(), attacker.Config().attackSpeed) << "the config's pace stays apart";
    EXPECT_EQ(stats.DefaultMovementSpeed(), attacker.Config().movementSpeed);

    attacker.PlayableAttack().Attack(target.PlayableHealth());
    auto& clips = attacker.Animator().GetNode().Get<engine::Animator>();
    EXPECT_FLOAT_EQ(clips.GetFloat("AttackSpeed"), 2.5f);
    // The event is raised by hand, so the blow lands without the clip being played. Its 0.5 scales
    // the damage: an attacker with 20 damage deals 10.
    clips.OnEvent("AttackComplete", 0.5f);  // The bite of the clip.
    ASSERT_EQ(received.blows.size(), 1u);
    EXPECT_EQ(received.blows[0].Damage, stats.Damage() * SuperNumber(0.5f));
    EXPECT_EQ(received.blows[0].Mass, 1);
    EXPECT_EQ(received.blows[0].AttackFromPosition, attacker.WorldPosition());
}

TEST_F(BattleUnits, AStrikeDealsAtMostWhatIsLeftAndALethalOneKillsAfterTheDamage) {
    PlayableEntity& target = Unit("tarantula-normal", {0, 0, 10}, nullptr, 3);
    std::vector<std::string> heard;
    SuperNumber received;
    // The handler notes the health at the moment of the event. Reading 0 there shows that the
    // health is lowered before the damage is announced, and the order of the list shows that death
    // is announced last.
    const Subscription damage =
        target.PlayableEntityEvents().EntityReceiveDamageEvent.Subscribe([&](PlayableEntity& unit, SuperNumber amount) {
            heard.push_back(fmt::format("damage at {}", unit.PlayableHealth().CurrentHP().ToLine()));
            received = amount;
        });
    const Subscription death =
        target.PlayableEntityEvents().EntityDieEvent.Subscribe([&](PlayableEntity&) { heard.emplace_back("death"); });
    const SuperNumber full = target.PlayableHealth().CurrentHP();
    // The blow is three times what is left, yet the event must report only the health really
    // taken: with 100 left, a blow of 300 is heard as 100.
    target.PlayableHealth().ApplyDamage(DamageData::ConstructData(full * SuperNumber(3), 1, {}));
    EXPECT_EQ(received, full);
    EXPECT_THAT(heard, testing::ElementsAre("damage at 0", "death"));
    target.PlayableHealth().ApplyDamage(DamageData::ConstructData(10, 1, {}));
    EXPECT_EQ(heard.size(), 2u) << "a dead unit hears nothing more";

    // The refresh is tried on the dead unit both ways, as only the one that restores health may
    // bring it back to life.
    target.PlayableHealth().RefreshHealth(false);
    EXPECT_FALSE(target.IsAlive()) << "a refresh without restoring raises the total only";
    target.PlayableHealth().RefreshHealth(true);
    EXPECT_TRUE(target.IsAlive());
}

TEST_F(BattleUnits, AlliesCannotCrowdOutTheNearestEnemy) {
    // Away from the level's armies, 120 allies stand nearer than the one enemy that the search must still find.
    const Vec3 side{18, 0, 0};
    // Integer division sets the allies in ten rows of twelve. For example, i = 25 gives column 1
    // and row 2, so it stands at x -5 and z 1.2 from the side.
    for (int i = 0; i < 120; ++i) {
        Unit("ant-normal", side + Vec3(static_cast<float>(i % 12) - 6, 0, static_cast<float>(i / 12) * 0.6f), nullptr,
             5);
    }
    // Measured from the seeker, the fallen unit is 2 away, the enemy 7 and the farther one 11.
    // Each search must therefore pass over the nearer dead and settle on the next one alive.
    PlayableEntity& seeker = Unit("ant-normal", side + Vec3(0, 0, -1), nullptr, 5);
    PlayableEntity& fallen = Unit("widow-normal", side + Vec3(0, 0, -3), nullptr, 6);
    PlayableEntity& enemy = Unit("widow-normal", side + Vec3(0, 0, -8), nullptr, 6);
    PlayableEntity& farther = Unit("widow-normal", side + Vec3(0, 0, -12), nullptr, 6);
    fallen.TransitionToState(States().DieState());
    driver.Wait(0.1);
    SearchAction search(Game().layers.Mask({"Unit"}));
    search.Act(seeker);
    EXPECT_EQ(seeker.Target(), &enemy) << "neither the dead nor the farther one";

    enemy.TransitionToState(States().DieState());
    driver.Wait(0.1);
    search.Act(seeker);
    EXPECT_EQ(seeker.Target(), &farther);
    farther.TransitionToState(States().DieState());
    driver.Wait(0.1);
    // With all three enemies dead the old target must go too; otherwise the seeker would keep
    // pointing at a unit that has fallen.
    search.Act(seeker);
    EXPECT_EQ(seeker.Target(), nullptr) << "a search that finds nothing clears the target";
}

TEST_F(BattleUnits, AStepChangesTheStateOnceAtTheFirstTransitionThatDoesNotRemain) {
    // The chase asks, in order: is it dead, has its target gone (which clears the target), is the target in reach.
    StateGraph& graph = driver.Resolve<StateGraph>();
    State& chase = graph.Get("chase");
    PlayableEntity& unit = Unit("ant-normal", {0, 0, -6}, nullptr, 5);
    PlayableEntity& enemy = Unit("widow-normal", {6, 0, -6}, nullptr, 6);
    unit.LoadTarget(&enemy);
    ASSERT_FALSE(unit.TransitionToState(&graph.Remain())) << "the marker is never entered";
    unit.TransitionToState(&chase);
    // The state is updated by hand, so exactly one round of its transitions is asked. The unit
    // lives and its living target is 6 away, which is out of reach.
    chase.UpdateState(unit);
    EXPECT_EQ(unit.CurrentState(), &chase) << "every transition remains";

    // Both die, so the first two transitions would each fire. The unit must take the first, and
    // its kept target proves that the second, which clears it, was not asked.
    enemy.PlayableHealth().Die();
    unit.PlayableHealth().Die();
    chase.UpdateState(unit);
    EXPECT_EQ(unit.CurrentState(), States().DieState());
    EXPECT_EQ(unit.Target(), &enemy) << "no decision is asked after the change";

    // This unit lives while its target is dead: the first transition remains, and the second sends
    // it to search and clears the target.
    PlayableEntity& other = Unit("ant-normal", {0, 0, -8}, nullptr, 5);
    other.LoadTarget(&enemy);
    other.TransitionToState(&chase);
    chase.UpdateState(other);
    EXPECT_EQ(other.CurrentState(), States().SearchState()) << "past a transition that remains";
    EXPECT_EQ(other.Target(), nullptr);
}

TEST_F(BattleUnits, EnteringTheStateItIsInLeavesItFirst) {
    // The graph has a single state that starts the walk on entering and stops it on leaving.
    // Without transitions, nothing but the test's own calls moves the unit between states.
    StateGraph graph;
    ReadJson(R"({"states": [{"name": "walk", "enter": ["Move"], "exit": ["Idle"], "actions": [], "transitions": []}]})",
             graph);
    graph.Construct(Game().layers);
    PlayableEntity& unit = Unit("ant-normal", {0, 0, -6}, nullptr, 5);
    unit.TransitionToState(&graph.Get("walk"));
    // The stop of leaving comes before the start of entering, which therefore goes ahead a frame later.
    EXPECT_TRUE(unit.TransitionToState(&graph.Get("walk")));
    driver.Step();
    EXPECT_TRUE(unit.AI().CanMove());
    unit.TransitionToState(States().IdleState());  // The graph goes before the unit does.
}

TEST_F(BattleUnits, AStoppedStartNeverResumesAndAReturnedUnitFallsSilent) {
    PlayableEntity& unit = Unit("ant-normal", {0, 0, -6}, nullptr, 5);
    // A start waits a frame; a stop in between wins.
    Task<bool> start = unit.PlayableMovement().StartMove();
    unit.PlayableMovement().StopMove();
    driver.Step();
    EXPECT_FALSE(unit.AI().CanMove());

    // A walking unit sounds its steps until it goes back to the pool.
    unit.TransitionToState(States().SpawnState());
    // The new place lies 12 ahead, far enough that the unit is meant to be still on its way, and
    // sounding, after half a second.
    unit.ChangeInitialFormation({{0, 0, 6}, axis::Forward});
    driver.Wait(0.5);
    ASSERT_TRUE(unit.AI().CanMove());
    const int before = static_cast<int>(Game().audio.Playing().size());
    ASSERT_GT(before, 0);
    // A start is left waiting when the unit is despawned. The frame after it would let that start
    // resume, and the count of sounds must still have dropped.
    Task<bool> pending = unit.PlayableMovement().StartMove();
    driver.Resolve<PlayableSpawnService>().Despawn(unit);
    driver.Step();
    EXPECT_LT(static_cast<int>(Game().audio.Playing().size()), before);
}

TEST_F(BattleUnits, ARestoreBuildsTheSavedArmyAndLeavesOutWhatItDoesNotKnow) {
    // Three ants, no boss, and two widows make five units in the order of the save, so the widows
    // begin at index 3. The four beetles are dropped without leaving gaps in the formation.
    driver.Resolve<DataContainer>().GetData<PlayerUpgradeProgressData>().ants = {
        {"ant-normal", 3}, {"ant-boss", 0}, {"beetle-normal", 4}, {"widow-normal", 2}};
    // The record was changed behind the model's back, so the model takes it in before the battle
    // is restored.
    Upgrades().UpdateModel();
    driver.Resolve<IBattleMainController>().RestoreBattle();
    const auto& army = Storages().PlayerStorage().Army();
    ASSERT_EQ(army.size(), 5u);
    EXPECT_EQ(army[0]->Key(), "ant-normal");
    EXPECT_EQ(army[3]->Key(), "widow-normal");
    auto& formation = driver.Resolve<PlayerFormationView>();
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(glm::distance(army[i]->InitialFormation().Position, formation.GetPositionForAnt(i).Position), 1e-4f);
    }
    // A save may name a kind that this version lacks; content that names one is an error, as the next test shows.
    EXPECT_EQ(driver.host.log.Count("The saved army names \"beetle-normal\", which is no unit"), 1);
    // Each army's units are of its team, which the authored storages number as the arena expects.
    for (const PlayableEntity* unit : army) EXPECT_EQ(unit->TeamId(), PlayableNestTeams::PLAYER_TEAM_ID);
    const auto& enemies = Storages().EnemyStorage().Army();
    // An empty army would let the loop below pass without checking a single unit.
    ASSERT_FALSE(enemies.empty());
    for (const PlayableEntity* unit : enemies) EXPECT_EQ(unit->TeamId(), PlayableNestTeams::ENEMY_TEAM_ID);
    EXPECT_EQ(Nests().PlayerTotalPower() > SuperNumber(), true);
}

TEST_F(BattleUnits, ALevelNamingAUnitTheArenaLacksStandsItsArmyUpToItAndSaysSo) {
    // The first level as content that names a kind no version has, between two it knows.
    ReadJson(R"({"uniqueLevels": [{"levelId": "level_01", "playables": [
                 {"playableType": "TarantulaNormal"}, {"playableType": 12}, {"playableType": "TermiteNormal"}]}]})",
             driver.Resolve<BattleLevelContainer>());
    driver.Resolve<IBattleMainController>().RestoreBattle();
    const auto& enemies = Storages().EnemyStorage().Army();
    // The build stops at the unknown kind instead of skipping it: the tarantula before it stands,
    // and the termite after it is left out.
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->Key(), "tarantula-normal");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"level_01\" names the unit 12")));
    EXPECT_EQ(Storages().PlayerStorage().Count(), 1) << "the player's army is built as ever";
}

}  // namespace
}  // namespace tests
