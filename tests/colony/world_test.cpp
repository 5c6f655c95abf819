/*
 * Runs the colony's world for real: ants come out, carry the pieces of a level home for food, and
 * levels lead on through stages and locations. The tests speed this up by completing a level
 * through the debug call or by writing a save before the start, then compare the balances, the
 * saved record and the files on disk. Many of them quit, kill or restart the game midway, since
 * progress has to survive that. The last part covers ant speed and the scene tools, and plays
 * through every level.
 */
#include "colony/ants/ant_model.h"
#include "colony/world/food/part_combined.h"
#include "colony/world/nav_mesh_test.h"
#include "support/colony_fixture.h"

namespace tests {

namespace {

// Shortcuts to the running world. Here and Level look up the current location and level at each
// call, so they follow a change of either.
class WorldTest : public ColonyTest {
protected:
    WorldLocalSaveData& Here() { return Record<WorldSaveData>().LocalSave(); }
    // Needs a loaded level, so after a change the tests wait with UntilLoaded first.
    AntLevelController& Level() { return *World().CurrentLevel(); }
    int CountOf(Activities activity) {
        const auto ants = Army().ActiveAnts();
        return std::count_if(ants.begin(), ants.end(), [&](auto* ant) { return ant->CurrentActivity() == activity; });
    }
    void Count(const Event<>& event, int& counter) {
        // Held by the fixture, so the counting goes on when one level gives way to the next.
        listening += event.Subscribe([&counter] { ++counter; });
    }
    void Show(SceneType scene) { driver.Resolve<SceneLoader>().SetActiveScene(scene); }

    Subscriptions listening;
};

TEST_F(WorldTest, AntsComeOutOneByOneAndEveryPieceOfALevelPays) {
    GiveAnts(14);
    StartColony();
    int delivered = 0, completed = 0;
    Count(World().OnFoodCollected, delivered);
    Count(World().OnLevelComplete, completed);
    const std::string first = Level().LevelId();
    driver.Wait(1.7);
    // Three of the fourteen ants are out after 1.7 seconds, so they leave one at a time.
    EXPECT_EQ(Army().ActiveAnts().size(), 3u);

    driver.Until([&] { return completed > 0; }, 120);
    // The number of pieces is read from the level's own file, independently of the level that was
    // played.
    const std::string bytes = Game().assets.Read(World().Locations().Maps()[0].LevelsRef()[0]);
    ByteReader reader(bytes);
    EXPECT_EQ(delivered, BakedLevel::Read(reader).PieceCount());
    // The balance began at zero, so it is the pay for one piece times the pieces delivered.
    EXPECT_EQ(Held(ResourceType::food), Economy().AntPowerModel().PowerMultiplied() * delivered);
    // One of the Forest's five levels is done: 1 / 5 = 20 percent.
    EXPECT_FLOAT_EQ(World().LocationProgress(), 20);

    UntilLoaded();
    EXPECT_NE(Level().LevelId(), first);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Army().ActiveAnts().empty());
    // Extra calls on a level that is already starting must not bring out more than the fourteen
    // ants owned.
    World().AddAnt();
    World().StartLevel();
    World().StartLevel();
    driver.Wait(12);
    EXPECT_EQ(Army().ActiveAnts().size(), 14u);
    const float stood = Army().ActiveAnts()[0]->GetNode().Position().y;
    Army().JumpAnts();
    EXPECT_FLOAT_EQ(Army().ActiveAnts()[0]->GetNode().Position().y, stood + 0.3f);
}

TEST_F(WorldTest, TheLastStageEndsAfterThirtySecondsWhateverIsLeft) {
    // A stage far past the end is taken as the last one.
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelStage": 999}}})");
    StartColony();
    // The checks at 29 and at 30.5 seconds enclose the thirty-second limit.
    driver.Wait(29);
    EXPECT_EQ(Here().LevelNumber, 0);
    driver.Wait(1.5);
    EXPECT_EQ(Here().LevelNumber, 1);
}

TEST_F(WorldTest, StageProgressIsOnTheDiskWhenFocusIsLostOrTheGameEnds) {
    GiveAnts(4);
    StartColony();
    for (const bool killedWhileAway : {true, false, false}) {
        const std::size_t before = Level().Save().size();
        // Waits for progress that differs from the start of the round and is not empty, so that
        // the comparison after the restart has something to lose.
        driver.Until([&] { return Level().Save().size() != before && !Level().Save().empty(); }, 30);
        const auto progress = std::pair(Level().Stage(), Level().Save());
        // The first round loses focus and never quits, so only what was saved at that moment can
        // come back. The other two save by quitting.
        killedWhileAway ? Game().SetFocus(false) : driver.Quit();
        StartColony();
        EXPECT_EQ(std::pair(Level().Stage(), Level().Save()), progress);
        EXPECT_EQ(Here().CollectedParticles, progress.second);
    }
    EXPECT_THAT(driver.host.files.Read(data.path / "Saves/WorldSaveData.sav"), testing::HasSubstr("\"LocalSave\""));
}

TEST_F(WorldTest, AnyWorldRecordLoadsAPlayableColony) {
    // Each save is paired with the location and level it must load. An unknown place falls back to
    // the Forest, a level of -4 becomes 0 and 99 becomes 4, the last. Beach gives way to a Forest
    // still in play, but with the Forest at State 3 the colony moves on to Picnic.
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"({"LocationID": "Moon", "LocationSaves": {"Moon": {"State": 3}}})", "Forest", 0},
        {R"({"LocationSaves": {"Forest": {"LevelNumber": -4, "LevelStage": -1, "State": 77}}})", "Forest", 0},
        {R"({"LocationSaves": {"Forest": {"LevelNumber": 99, "LevelStage": 3, "State": 2}}})", "Forest", 4},
        {R"({"LocationSaves": {"Forest": {"CollectedParticles": [-1, 0, 0, 99999]}}})", "Forest", 0},
        {R"({"LocationID": "Beach", "LocationSaves": {"Forest": {"State": 2, "LevelNumber": 2}}})", "Forest", 2},
        {R"({"LocationID": "Beach", "LocationSaves": {"Forest": {"State": 3}}})", "Picnic", 0},
    };
    GiveAnts(2);
    for (const auto& [json, location, level] : cases) {
        SCOPED_TRACE(json);
        // Killed and not quit, since a quit would save the running game.
        driver.Kill();
        GiveSave("WorldSaveData", json);
        StartColony();
        EXPECT_EQ(World().CurrentLocation()->LocationId, location);
        EXPECT_EQ(Here().LevelNumber, level);
        // Food coming in shows that the loaded level can be played, not merely opened.
        driver.Until([&] { return Held(ResourceType::food) > 0; }, 20);
    }
}

TEST_F(WorldTest, AFirstStartRunsTheResetsOnceAndNotesThemInTheRecordAndThePreferences) {
    StartColony();
    // Each reset notes a 1 when it has run, so the sum is 2.
    EXPECT_EQ(Record<WorldSaveData>().ForestReseted + Record<WorldSaveData>().CurrentLevelReset, 2);
    // Puts the colony on level 1, so a reset that ran again at the next start would show as 0.
    World().DebugCompleteLevel();
    driver.Quit();
    EXPECT_THAT(
        driver.host.files.Read(data.path / "preferences.json"),
        testing::AllOf(testing::HasSubstr(R"("ForestReseted": 1)"), testing::HasSubstr(R"("CurrentLevelReset": 1)")));
    StartColony();
    EXPECT_EQ(Here().LevelNumber, 1);
}

TEST_F(WorldTest, ADamagedAndThenAMissingPreferencesFileKeepTheForestsLevel) {
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelNumber": 3}}})");
    StartColony();
    driver.Quit();
    const Path preferences = data.path / "preferences.json";
    // JSON cut off in the middle, as a partly written file would be.
    const std::string damaged = R"({"ForestReseted": )";
    driver.host.files.Write(preferences, damaged);
    StartColony();
    EXPECT_EQ(Here().LevelNumber, 3);
    EXPECT_EQ(driver.host.log.Count("preferences.json is unreadable and is set aside"), 1);
    const std::vector<Path> files = driver.host.files.List(data.path);
    const auto aside = std::ranges::find_if(files, [](const Path& file) { return file.extension() == ".broken"; });
    ASSERT_NE(aside, files.end());
    // The damaged text is kept word for word in the file set aside.
    EXPECT_EQ(driver.host.files.Read(data.path / *aside), damaged);

    // Nor is "null" a file of no preferences.
    driver.Quit();
    driver.host.files.Write(preferences, "null");
    StartColony();
    EXPECT_EQ(Here().LevelNumber, 3);
    // The log goes on across restarts, so this counts the earlier damaged file as well.
    EXPECT_EQ(driver.host.log.Count("preferences.json is unreadable and is set aside"), 2);

    driver.Quit();
    driver.host.files.Remove(preferences);
    StartColony();
    EXPECT_EQ(Here().LevelNumber, 3);
    EXPECT_EQ(driver.host.log.Count("There is no " + preferences.string()), 1);
}

TEST_F(WorldTest, ARecordSavedBeforeItNotedTheResetsKeepsTheForestsLevelWithoutThePreferences) {
    // As the game wrote it before the record noted the resets, which every start had run over it.
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelNumber": 3, "LevelStage": 2}}})");
    driver.host.files.Write(data.path / "preferences.json", "{");
    StartColony();
    EXPECT_EQ(Here().LevelNumber, 3);
    EXPECT_EQ(Here().LevelStage, 2);
    EXPECT_EQ(Record<WorldSaveData>().ForestReseted, 1);
}

TEST_F(WorldTest, TheLastLevelCompletesALocationAndLeavingItPays) {
    // Level 4 is the last of the Forest's five, counted from zero.
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelNumber": 4}}})");
    StartColony();
    // Read before the level ends, because leaving the Forest raises it by the location's extra
    // percent.
    const SuperNumber power = Economy().AntPowerModel().Power();
    World().DebugCompleteLevel();
    EXPECT_EQ(Record<WorldSaveData>().GetSave("Forest").State, LocationState::complete);
    EXPECT_EQ(Record<WorldSaveData>().GetSave("Picnic").State, LocationState::active);

    // The map opens, stands a moment with the next location open, and travels on.
    driver.Until([&] { return World().IsLoaded() && World().CurrentLocation()->LocationId == "Picnic"; }, 20);
    EXPECT_EQ(Held(ResourceType::gem), 5);
    EXPECT_EQ(Record<WorldSaveData>().GetSave("Forest").LevelNumber, 0);
    EXPECT_EQ(Economy().AntPowerModel().Power(),
              power * (1 + World().Locations().Maps()[0].AntPowerExtraPercent / 100));

    // A journey in mid-level pays nothing, and keeps the stage.
    Army().SpawnAnts(2);
    // Some pieces must be home first, so that the stage has progress to keep.
    driver.Until([&] { return !Level().Save().empty(); }, 20);
    const std::vector<int> collected = Level().Save();
    World().ChangeLevel(std::string("Forest"));
    UntilLoaded();
    EXPECT_EQ(Record<WorldSaveData>().GetSave("Picnic").CollectedParticles, collected);
    // Still the 5 gems from completing the Forest: leaving Picnic midway added none.
    EXPECT_EQ(Held(ResourceType::gem), 5);
    EXPECT_EQ(Record<WorldSaveData>().IncrementalLevelNumber, 3);
}

TEST_F(WorldTest, AntsStandStillInBattleAndWorkAgainAfterALevelEndedThere) {
    GiveAnts(3);
    StartColony();
    driver.Wait(1.2);
    Show(SceneType::Battle);
    // One frame lets the change of scene take effect before the position is noted.
    driver.Step();
    const Vec3 stood = Army().ActiveAnts()[0]->GetNode().Position();
    driver.Wait(5);
    EXPECT_EQ(Army().ActiveAnts()[0]->GetNode().Position(), stood);
    // The third ant had not come out before the battle and must not do so during it.
    EXPECT_EQ(Army().ActiveAnts().size(), 2u);

    World().DebugCompleteLevel();
    World().StartLevel();
    driver.Wait(3);
    Show(SceneType::Game);
    // All three carrying at the same time shows that none was left standing by the level that
    // ended during the battle.
    driver.Until([&] { return CountOf(Activities::transport) == 3; }, 20);
}

TEST_F(WorldTest, ThePoolBoundsTheArmyAndAntsWithNoPieceStrollAbout) {
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelStage": 999}}})");
    StartColony();
    // Each call brings out one more ant, until the pool has none left and the result is null.
    while (Army().FindFreeAnt()) {
    }
    EXPECT_EQ(Army().ActiveAnts().size(), 200u);
    driver.Wait(5);
    const Node& zone = driver.Resolve<AntModel>().RelaxZone();
    // The ant brought out last must have stayed within the zone's width of its centre.
    EXPECT_LT(glm::distance(Army().ActiveAnts().back()->GetNode().Position(), zone.Position()), zone.LocalScale().x);
    EXPECT_GT(CountOf(Activities::stay), 0);
    EXPECT_GT(CountOf(Activities::walk), 0);
}

TEST(AntModel, ABoughtSpeedReplacesTheBoosterAndTheSkinMultipliesEither) {
    AntModel model;
    model.SetSkinSpeedMultiplier(2);
    model.SetBoosterSpeedMultiplier(2);
    EXPECT_EQ(model.Speed(), 4 * model.DefaultSpeed());
    model.SetPurchaseMultiplier(1.5f);
    // The bought 1.5 takes the place of the booster's 2, and the skin's 2 still applies: 2 * 1.5 =
    // 3, not 6.
    EXPECT_EQ(model.Speed(), 3 * model.DefaultSpeed());
}

using WorldToolsTest = EngineTest;

TEST_F(WorldToolsTest, DecorMergesAndTheTrialAgentFollowsItsTarget) {
    Node& heap = Build(
        R"({"PartCombined": {}, "children": [{"MeshRenderer": {"mesh": "cube"}}, {"position": 2, "MeshRenderer": {"mesh": "cube"}}]})");
    Node& trial = Build(R"({"NavSurface": {"buildOnStart": true}, "NavMeshTest": {}, "children": [
        {"scale": 20, "MeshRenderer": {"mesh": "plane"}}, {"name": "agent", "NavAgent": {}}, {"name": "target", "position": [4, 0, 0]}]})");
    driver.Wait(3);
    // The second unit cube stands at 2 on each axis and reaches half a unit further, so the merged
    // mesh ends at 2.5.
    EXPECT_EQ(heap.Find<MeshRenderer>("combined")->mesh->CalculateBounds().max, Vec3(2.5f));
    EXPECT_NEAR(trial.Find("agent")->Position().x, 4, 0.2);
}

using LongWorldTest = WorldTest;

TEST_F(LongWorldTest, OnEveryLevelTheAntsCarryEveryStageHome) {
    // Six ants for the first level, twelve for the second and so on, to keep the later levels
    // within the time limit.
    int ants = 6;
    StartColony();
    driver.frameTime = 1.f / 30;
    for (const LocationModel& location : World().Locations().Maps()) {
        for (int level = 0; level < location.LevelsCount(); ++level) {
            SCOPED_TRACE(location.LevelsRef()[level]);
            ASSERT_EQ(std::pair(World().CurrentLocationId(), Here().LevelNumber),
                      std::pair(location.LocationId, level));
            float progress = 0;
            // Noted at each delivery, because the level is gone by the time the wait below ends.
            // The subscription lasts for one level.
            const Subscription watching = World().OnFoodCollected.Subscribe([&] { progress = Level().Progress(); });
            for (int ant = 0; ant < ants; ++ant) Army().FindFreeAnt();
            ants += 6;
            // A level ends in one of two ways: the next one begins to load, or the world pauses
            // because the location is complete and a journey has to be started.
            driver.Until([&] { return !World().IsLoaded() || World().IsPaused(); }, 300);
            EXPECT_GT(progress, 0.9f);  // The last stage can be home before all of the one before it.
            if (World().IsPaused())
                World().ChangeLevel(World().Locations().GetNextLocation(location.LocationId)->LocationId);
            UntilLoaded();
        }
    }
    EXPECT_EQ(Here().State, LocationState::unlocked);  // The last location never completes.
    EXPECT_EQ(Here().LevelNumber, 0);
}

}  // namespace

}  // namespace tests
