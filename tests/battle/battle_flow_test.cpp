/*
 * Plays battles through the composed game and compares the unit storages, the nest health sums,
 * the reward and the saved level with each other. A test writes its saves first, because the game
 * reads them as it starts, then calls StartArena and usually Fight, which gives back whether the
 * player won. Afterwards it reads the same models that the fight itself changed. Two tests go
 * their own way: the replay test builds its own drivers on empty folders, and the arena test at
 * the end starts from the colony.
 */
#include "app/game.h"
#include "battle/entities/playable_entity_animator.h"
#include "battle/flow/nest_events.h"
#include "battle/flow/scene_load_view.h"
#include "engine/animation/animator.h"
#include "support/battle_fixture.h"

namespace tests {
namespace {

using namespace battle;

// A won fight ties two sums together: the damage the ants dealt and the health the enemy army had.
// Counting a last blow in full, beyond the health it meets, would part them. The reward is
// compared with both.
TEST_F(BattleTest, TheFirstFightIsRestoredFoughtAndPaid) {
    StartArena();
    EXPECT_EQ(Storages().PlayerStorage().Count(), 1);
    EXPECT_EQ(Storages().EnemyStorage().Count(), 1);
    EXPECT_EQ(Level().Level(), 0);
    EXPECT_EQ(Level().LevelId(), "level_01");

    EXPECT_TRUE(Fight());
    const BattleRewardData reward = Reward().GenerateReward();
    EXPECT_EQ(reward.resourceType, ResourceType::soft);
    EXPECT_EQ(reward.reward, Nests().PlayerHealth().DamageDone()) << "sugar worth the damage dealt";
    EXPECT_EQ(reward.reward, Nests().EnemyHealth().TotalHealthCount());
    EXPECT_EQ(Living(Storages().EnemyStorage()), 0);
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

using namespace battle;

class BattleFlow : public BattleTest {
protected:
    // The level counts from zero, so 4 is the player's fifth. It goes in through the save, so this
    // must be called before StartArena. The doubled braces are how fmt writes a single brace:
    // SetLevel(4) saves {"current_level": 4}.
    void SetLevel(int level) { GiveSave("BattleLevelProgressData", fmt::format(R"({{"current_level": {}}})", level)); }
    /// A strong army that wins at once.
    void GiveStrongArmy(int ants = 12) {
        // Power, health and the number of ants share one save, so a test that wants other numbers
        // writes the whole record itself, as the revive test does.
        GiveSave("PlayerUpgradeProgressData",
                 fmt::format(R"({{"ant_power_level": 40, "ant_health_level": 40, "ant_count": {{"ant-normal": {}}}}})",
                             ants));
    }
};

TEST_F(BattleFlow, TheNestModelHoldsBothArmiesFromTheStart) {
    StartArena();
    // A second one, made by nobody else, reads the same armies as the one the health bars have.
    const auto model = Game().scenes.Find("Battle")->GetContainer().Create<NestModel>();
    EXPECT_EQ(model->PlayerTotalPower(), Nests().PlayerTotalPower());
    EXPECT_EQ(model->EnemyActivePower(), Nests().EnemyActivePower());
    // Two empty models would pass the comparisons above as well; this rules that out for the
    // enemy.
    EXPECT_GT(model->EnemyTotalPower(), SuperNumber());
}

TEST_F(BattleFlow, ASkipWinsWithTheEnemysHealthAndTheSumsHoldAfterTheRestore) {
    StartArena();
    // Taken before the skip, while the army is whole. Nobody strikes a blow in a skipped battle,
    // yet the reward and the fight report must both come to this amount.
    const SuperNumber enemyHealth = Nests().EnemyHealth().TotalHealthCount();
    driver.Resolve<IBattleSkippable>().SkipBattle();
    driver.Until([&] { return outcome.has_value(); });
    EXPECT_TRUE(*outcome);
    EXPECT_EQ(Reward().GenerateReward().reward, enemyHealth);
    EXPECT_EQ(Living(Storages().EnemyStorage()), 0);
    EXPECT_EQ(Nests().EnemyHealth().ActiveHealthCount(), SuperNumber()) << "the skipped enemies' deaths are counted";
    const PlayableFightResult report = Nests().EnemyHealth().GenerateFightReport();
    // The report is the enemy's own: it lost, dealt nothing and received its entire health.
    EXPECT_EQ(report.ToString(),
              fmt::format("IsWinner : False\nDamage done : 0\nDamage receive : {}", enemyHealth.ToLine()));

    driver.Resolve<IBattleMainController>().LoadNextBattle();
    EXPECT_EQ(Level().Level(), 1);
    // Summed from the units themselves, so the nest model is held against the army that really
    // stands there. Active and total health must both equal it, which fails if anything of the
    // skipped army is carried over into level 1.
    SuperNumber fresh;
    for (const PlayableEntity* unit : Storages().EnemyStorage().Army()) fresh += unit->PlayableHealth().TotalHP();
    EXPECT_EQ(Nests().EnemyHealth().ActiveHealthCount(), fresh);
    EXPECT_EQ(Nests().EnemyHealth().TotalHealthCount(), fresh);
}

TEST_F(BattleFlow, TheArmiesDamageFollowsEveryChangeUntilABattleStartsAndCountsTheFallen) {
    GiveStrongArmy(3);
    StartArena();
    BattleStorageContainer& storages = Storages();
    PlayableEntity& ant = storages.PlayerStorage().Item(0);
    const SuperNumber each = ant.Stats().Damage();
    // With d for one ant's damage, three ants make 3d. Doubling one of them gives 2d + d + d = 4d.
    EXPECT_EQ(storages.PlayerTotalAverageDamage(), each * SuperNumber(3));
    ant.Stats().SetDamage(each * SuperNumber(2));
    EXPECT_EQ(storages.PlayerTotalAverageDamage(), each * SuperNumber(4)) << "outside a battle, at once";

    // From here the total stays at 4d, although one ant goes back to d and then dies. The power
    // shown during a fight is built on that frozen total: whole health times 4d, divided by 100.
    storages.SetBattle(true);
    ant.Stats().SetDamage(each);
    ant.PlayableHealth().Die();
    EXPECT_EQ(storages.PlayerTotalAverageDamage(), each * SuperNumber(4)) << "frozen from the start";
    EXPECT_EQ(Nests().PlayerTotalPower(),
              Nests().PlayerHealth().TotalHealthCount() * each * SuperNumber(4) / SuperNumber(100));
    // This one is read from the units as they are now: d + d + d = 3d, the dead ant included.
    EXPECT_EQ(storages.GetPlayerAverageDamage(), each * SuperNumber(3)) << "the fallen still count";
    // Ending the battle lifts the freeze, and the total follows the units again.
    storages.SetBattle(false);
    EXPECT_EQ(storages.PlayerTotalAverageDamage(), each * SuperNumber(3));
}

TEST_F(BattleFlow, ABeatenBossPaysGems) {
    SetLevel(4);
    GiveStrongArmy();
    StartArena();
    // A precondition for the rest: if level 4 were no boss, the gems below would say nothing about
    // bosses.
    ASSERT_EQ(Level().LevelType(), static_cast<int>(BattleLevelTypes::Boss));
    EXPECT_TRUE(Fight());
    EXPECT_EQ(Reward().GenerateReward().resourceType, ResourceType::gem);
    // A fixed sum, unlike the sugar reward, which follows the damage dealt.
    EXPECT_EQ(Reward().GenerateReward().reward, SuperNumber(10));
}

TEST_F(BattleFlow, ALostBossPaysTheDamageInSugar) {
    SetLevel(4);
    // The same boss as above, met with the starting army, so the fight is lost.
    StartArena();
    EXPECT_FALSE(Fight());
    EXPECT_EQ(Reward().GenerateReward().resourceType, ResourceType::soft);
    EXPECT_EQ(Reward().GenerateReward().reward, Nests().PlayerHealth().DamageDone());
    // Without this, a fight in which no blow landed would pass the line above with zero on both
    // sides.
    EXPECT_GT(Reward().GenerateReward().reward, SuperNumber());
}

TEST_F(BattleFlow, ALevelOfAnUnknownTypeIsPaidAsADefaultOneAndStillEnds) {
    StartArena();
    // As a level of a later content version would be saved.
    driver.Resolve<IBattleLevelProgress>().SaveLevelType(7);
    EXPECT_TRUE(Fight()) << "the fight is announced, so the screen moves on";
    EXPECT_EQ(Reward().GenerateReward().resourceType, ResourceType::soft);
    EXPECT_EQ(Reward().GenerateReward().reward, Nests().PlayerHealth().DamageDone());
    // The reward was generated twice since the fight, yet exactly one error is allowed in the
    // whole test, so the complaint must not be repeated for each reading.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("level type 7")));
}

TEST_F(BattleFlow, TheWinnersComeToRestWhereTheFightEnded) {
    GiveStrongArmy(4);
    StartArena();
    ASSERT_TRUE(Fight());
    // A second for the victors to settle before their places are noted. The second wait then gives
    // any drift time to show.
    driver.Wait(1);
    std::vector<Vec3> places;
    for (const PlayableEntity* unit : Storages().PlayerStorage().Army()) places.push_back(unit->WorldPosition());
    driver.Wait(1);
    for (int i = 0; i < Storages().PlayerStorage().Count(); ++i) {
        PlayableEntity& unit = Storages().PlayerStorage().Item(i);
        EXPECT_EQ(unit.CurrentState(), States().VictoryState());
        // The clip is checked beside the state and the place, since a unit could stand still and
        // go on playing another clip.
        EXPECT_EQ(unit.Animator().GetNode().Get<engine::Animator>().CurrentClip(), "Stay");
        // Places are matched by index, which relies on Army() and Item() running in the same
        // order.
        EXPECT_LT(glm::distance(unit.WorldPosition(), places[i]), 0.01f);
    }
}

TEST_F(BattleFlow, AReviveKeepsTheEnemysLossesAndTheFallenStayDown) {
    SetLevel(8);
    // An army weak enough to lose on this level and strong enough to kill some of the enemies. A
    // change of balance can break that, and the three assertions after the fight then stop the
    // test before it compares anything meaningless.
    GiveSave("PlayerUpgradeProgressData",
             R"({"ant_power_level": 8, "ant_health_level": 7, "ant_count": {"ant-normal": 6}})");
    StartArena();
    const int enemies = Storages().EnemyStorage().Count();
    ASSERT_FALSE(Fight());
    const int standing = Living(Storages().EnemyStorage());
    ASSERT_LT(standing, enemies) << "the ants took some with them";
    ASSERT_GT(standing, 0);

    // Counted on the units before the revive and compared after it. With 5 enemies and 2 standing
    // there are 3 deaths, and 5 - 2 must still be 3 once the ants are back: the fallen stay in the
    // storage, neither removed nor replaced.
    int deaths = 0;
    for (const PlayableEntity* unit : Storages().EnemyStorage().Army()) {
        deaths += unit->IsAlive() ? 0 : 1;
    }
    driver.Resolve<IBattleMainController>().ReviveBattle();
    EXPECT_EQ(Living(Storages().PlayerStorage()), Storages().PlayerStorage().Count()) << "a fresh army of ants";
    driver.Wait(3);
    EXPECT_EQ(Living(Storages().EnemyStorage()), standing);
    // The fallen are not sent into the new fight, where they would die a second time.
    int diedAgain = 0;
    // Holds the subscriptions until the fight below is over. It is declared after the counter its
    // callbacks write to, so it is destroyed before it.
    Subscriptions listening;
    for (PlayableEntity* unit : Storages().EnemyStorage().Army()) {
        if (unit->IsAlive()) continue;
        EXPECT_EQ(unit->CurrentState(), States().DieState());
        listening += unit->PlayableEntityEvents().EntityDieEvent.Subscribe([&](PlayableEntity&) { ++diedAgain; });
    }
    EXPECT_EQ(Storages().EnemyStorage().Count() - standing, deaths);
    // Who wins does not matter here, so the result is dropped.
    Fight();
    EXPECT_EQ(diedAgain, 0);
}

TEST_F(BattleFlow, AntsThatArriveDuringTheFightJoinIt) {
    SetLevel(2);
    StartArena();
    // Started by hand, because Fight would play to the end and leave no moment in which to add
    // ants.
    driver.Resolve<IBattleMainController>().StartBattle();
    driver.Wait(1);
    auto& spawner = driver.Resolve<INestSpawner>();
    for (int i = 0; i < 4; ++i) Storages().PlayerStorage().Add(spawner.Spawn("ant-normal"));
    driver.Wait(0.5);
    // The last ant added. Half a second after joining it must have left both the spawn and the
    // idle state, which shows that the running fight has taken it in.
    const PlayableEntity& late = Storages().PlayerStorage().Item(Storages().PlayerStorage().Count() - 1);
    EXPECT_NE(late.CurrentState(), States().SpawnState());
    EXPECT_NE(late.CurrentState(), States().IdleState());
    // The latecomers must not keep the fight from reaching an outcome.
    driver.Until([&] { return outcome.has_value(); }, 60);
}

TEST_F(BattleFlow, ASecondReviveSupersedesTheFirst) {
    SetLevel(6);
    StartArena();
    ASSERT_FALSE(Fight());
    int completions = 0;
    // Subscribed after the lost fight, so that one is not counted. If the first of the two revives
    // still ran beside the second, its fight would complete too and the count would be 2.
    const Subscription counting =
        driver.Resolve<INestEvents>().OnFightComplete().Subscribe([&](const auto&) { ++completions; });
    driver.Resolve<IBattleMainController>().ReviveBattle();
    driver.Resolve<IBattleMainController>().ReviveBattle();
    Fight();
    EXPECT_EQ(completions, 1);
}

TEST_F(BattleFlow, AnArmyOfNoAntsLosesAtOnceAndTheNextAntFightsAgain) {
    GiveSave("PlayerUpgradeProgressData", R"({"ant_count": {"ant-normal": 0}})");
    StartArena();
    ASSERT_EQ(Storages().PlayerStorage().Count(), 0);
    EXPECT_FALSE(Fight(5));
    EXPECT_EQ(Reward().GenerateReward().reward, SuperNumber());

    // The lost battle is restored before the ant joins, so the ant enters an arena that is ready
    // for a new fight.
    driver.Resolve<IBattleMainController>().RestoreBattle();
    Storages().PlayerStorage().Add(driver.Resolve<INestSpawner>().Spawn("ant-normal"));
    EXPECT_TRUE(Fight());
}

TEST_F(BattleFlow, ALevelBelowTheFirstReadsAsTheFirst) {
    SetLevel(-3);
    StartArena();
    EXPECT_EQ(Level().Level(), 0);
    EXPECT_EQ(Level().LevelId(), "level_01");
}

/// The same seed plays the same fight, whether or not it is drawn: two games from empty folders, one drawn.
TEST(BattleReplay, TheSameSeedPlaysTheSameFightDrawnOrNot) {
    // Plays one game from start to quit and returns its health sums as text. The folder is
    // declared before the driver and so outlives it, and the saves are written before Start, which
    // has to find them.
    const auto play = [](bool draw) {
        TempFolder folder;
        drive::Driver game({.dataFolder = folder.path, .seed = 11}, app::ComposeGame);
        game.host.files.CreateFolders(folder.path / "Saves");
        game.host.files.Write(folder.path / "Saves" / "BattleLevelProgressData.sav", R"({"current_level": 7})");
        game.host.files.Write(folder.path / "Saves" / "PlayerUpgradeProgressData.sav",
                              R"({"ant_power_level": 6, "ant_health_level": 6, "ant_count": {"ant-normal": 9}})");
        game.Start();
        // A new folder may bring up the privacy window before the interface, so the wait ends on
        // whichever comes first.
        game.Until([&] { return game.Game().scenes.Find("Ui") || game.Sees("GdprInterfaceView"); }, 30);
        if (game.Sees("GdprInterfaceView")) {
            game.Tap("GdprInterfaceView/acceptPrivacyPolicy");
            game.Tap("GdprInterfaceView/confirmButton");
        }
        game.Until([&] { return game.Game().scenes.Find("Ui") && !game.Game().scenes.Find("Loading"); });
        game.Resolve<core::SceneLoader>().SetActiveScene(core::SceneType::Battle);
        game.Wait(0.5);
        game.Resolve<IBattleMainController>().RestoreBattle();
        game.Resolve<IBattleMainController>().StartBattle();
        std::vector<std::string> trace;
        auto& nests = game.Resolve<NestModel>();
        // A fixed number of frames, not a wait for an outcome, so that both games take the same
        // steps. Every 30th frame is noted: 0, 30 and so on to 570, which makes 20 entries.
        for (int frame = 0; frame < 600; ++frame) {
            game.Step();
            // The one difference between the two games. Drawing that took a random number or moved
            // the battle on would part the traces.
            if (draw) game.Game().Draw();
            if (frame % 30 == 0) {
                trace.push_back(nests.PlayerHealth().ActiveHealthCount().ToLine("0.###") + "/" +
                                nests.EnemyHealth().ActiveHealthCount().ToLine("0.###"));
            }
        }
        game.Quit();
        return trace;
    };
    const auto drawn = play(true);
    EXPECT_EQ(drawn, play(false));
    // Two fights that had not begun would have equal traces too, so the sums must also have
    // changed.
    EXPECT_NE(drawn.front(), drawn.back()) << "the fight went on";
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

TEST_F(BattleTest, TheArenaShowsOnlyWhileItIsTheActiveScene) {
    StartColony();
    Node& arena = *Game().scenes.Find("Battle")->Root().Find("arena");
    auto& view = *Game().scenes.Find("Battle")->Root().Find<battle::SceneLoadView>("sceneLoad");
    EXPECT_FALSE(arena.IsActiveSelf());
    driver.Resolve<core::SceneLoader>().SetActiveScene(core::SceneType::Battle);
    EXPECT_TRUE(arena.IsActiveSelf());
    EXPECT_TRUE(view.SceneActive());
    driver.Resolve<core::SceneLoader>().SetActiveScene(core::SceneType::Game);
    EXPECT_FALSE(arena.IsActiveSelf());

    // The same view driven without the scene loader, to show that the controller alone turns the
    // arena on and off.
    battle::BattleSceneLoadController direct(view);
    const Task<> shown = direct.LoadBattleScene();  // A task runs at once to its first wait, and this has none.
    EXPECT_TRUE(arena.IsActiveSelf());
    const Task<> hidden = direct.UnloadBattleScene();
    EXPECT_FALSE(arena.IsActiveSelf());
}

}  // namespace
}  // namespace tests
