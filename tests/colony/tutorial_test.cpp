/*
 * Follows the colony's tutorial from the first grow tap to the battle tab, checking the pointer,
 * its words, the revealed parts of the main screen, the reported steps and the saved record. A
 * step points at a button, ends with a tap that the screen accepts, saves its progress and leaves
 * a wait before the next one. Tests that begin midway write that record before the start, because
 * the game resumes from it. Two small groups defined here show that another screen can run its own
 * sequence, and that a layout with the wrong view is reported.
 */
#include "colony/screens/main/main_screen_buttons.h"
#include "colony/tutorials/colony_tutorial_steps.h"
#include "colony/tutorials/screen_tutorial_group.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/tutorials/tutorial_settings_model.h"
#include "core/windows/base_window_view.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "services/analytics/analytics_names.h"
#include "services/remote_config/game_remote_config.h"
#include "support/colony_fixture.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// In the order of the steps. Given to GiveTitles, they leave the food upgrade as the next step.
constexpr std::array FirstFive = {"GrowTutorial", "RefillSpeedTutorial", "RefillLimitTutorial", "AntPowerTutorial",
                                  "FoodTapTutorial"};
// In the order in which the steps reveal them. The grow button is absent because it shows from the
// start, so the first part belongs to the second step.
constexpr std::array Parts = {"refillSpeedButton", "refillLimitButton", "antPowerButton",
                              "foodButton",        "foodUpgradeButton", "bottomBar"};

/// A new player, unless the test gives a save.
class Tutorial : public ColonyTest {
protected:
    TutorSaveData& Progress() { return Record<TutorSaveData>(); }
    bool Shows(const std::string& part) { return driver.Sees("MainScreenWindowView/" + part); }
    void Tap(const std::string& part) { driver.Tap("MainScreenWindowView/" + part); }
    bool Points() { return driver.Sees("TutorialPointer/finger"); }
    std::string Says() { return driver.TextOf("TutorialPointer/bubble/text"); }
    /// The parts of the screen that the tutorial has revealed so far, in the order it reveals them.
    std::vector<std::string> Revealed() {
        // The result follows the order of Parts, not of appearance. Compared with the first few
        // entries of Parts, a part that shows too early or is missing still stands out.
        std::vector<std::string> shown;
        for (const char* part : Parts) {
            if (Shows(part)) shown.emplace_back(part);
        }
        return shown;
    }
    std::vector<std::string> StepsReported() {
        std::vector<std::string> steps;
        for (const auto& sent : driver.host.analytics.sent) {
            // Only one network's events are read, so that a step sent to several networks counts
            // once.
            if (sent.network == "AmplitudeAnalyticsNetwork" && sent.event == Events::TutorialStep)
                steps.push_back(std::get<std::string>(sent.parameters.At(Parameters::StepName)));
        }
        return steps;
    }
    /// Starts the game, and waits for the screen to come to rest.
    void StartAndShow() {
        StartColony();
        driver.Wait(0.5);
    }
    // Must come before the start, which reads the save. Stage is taken from the number of titles,
    // so the two agree: titles A and B with a cooldown of 1.5 give {"Stage": 2, "Cooldown": 1.5,
    // "CompleteStages": ["A", "B"]}.
    void GiveTitles(std::span<const char* const> titles, float cooldown) {
        std::string list;
        for (const char* title : titles) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", title);
        GiveSave("TutorSaveData", fmt::format(R"({{"Stage": {}, "Cooldown": {}, "CompleteStages": [{}]}})",
                                              titles.size(), cooldown, list));
    }
    // The wait after the first step, which the tests also use as the limit for the early steps
    // that follow.
    float Wait() { return driver.Resolve<TutorialSettingsModel>().GetCooldown(0); }
};

TEST_F(Tutorial, ANewPlayerIsLedFromButtonToButtonAndEachStepRevealsItsOwn) {
    StartAndShow();
    ASSERT_TRUE(Points());
    EXPECT_EQ(Says(), "Tap to grow an ant with DNA");
    EXPECT_THAT(Revealed(), testing::IsEmpty());

    // The pace is the player's: the first ant comes with the third tap, a grow cooldown or two from the start.
    Tap("growAntButton");
    EXPECT_EQ(Record<GrowTutorSaveData>().Stage, 1);
    EXPECT_TRUE(Points());
    const auto& grow = driver.Visible("MainScreenWindowView/growAntButton").Get<GrowAntButtonView>();
    // Taps only when the button's cooldown is over, and gives up after ten seconds of play, so a
    // colony that grows nothing fails the check below and does not hang.
    for (double played = 0; Economy().GrowAntModel().AntCount() == 0 && played < 10; played += 0.1) {
        driver.Wait(0.1);
        if (grow.IsReady()) Tap("growAntButton");
    }
    EXPECT_EQ(Economy().GrowAntModel().AntCount(), 1);
    EXPECT_THAT(StepsReported(), ElementsAre("grow_ant"));
    // The step is done at the second tap, before the ant that the third one brings.
    EXPECT_EQ(Record<GrowTutorSaveData>().Stage, 2);

    struct Step {
        std::string button;
        std::string says;
        std::string reported;
        // Null for the step that costs nothing, which skips the check of a refused tap.
        const LevelUpgrade* upgrade;
    };
    const std::vector<Step> steps = {
        {"refillSpeedButton", "Tap to make DNA faster", "increase_dna_speed", &Economy().RefillSpeedModel()},
        {"refillLimitButton", "Tap to hold more DNA", "increase_dna_limit", &Economy().RefillLimitModel()},
        {"antPowerButton", "Tap here to make every bite your ants bring worth more", "increase_ant_power",
         &Economy().AntPowerModel()},
        {"foodButton", "Tap here for more food", "generate_food", nullptr},
        {"foodUpgradeButton", "Tap here for more food", "increase_income", &Economy().TapFoodModel()},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.button);
        driver.Wait(0.1);
        EXPECT_FALSE(Points());
        // During the wait the next part is still hidden: before the first of these steps none
        // shows, before the second only refillSpeedButton.
        EXPECT_EQ(Revealed().size(), i);
        driver.Until("TutorialPointer/finger", Wait());
        // The part appears together with the pointer, so i + 1 of them show now.
        EXPECT_THAT(Revealed(), ElementsAreArray(std::span(Parts).first(i + 1)));
        EXPECT_EQ(Says(), step.says);

        if (step.upgrade) {
            // A tap that the screen refuses does not count.
            Resources().SetResource(ResourceType::food, step.upgrade->Cost() * 0.5f);
            Tap(step.button);
            EXPECT_EQ(step.upgrade->Level(), 0);
            EXPECT_TRUE(Points());
            // Exactly the price, so the same tap that was refused at half of it now goes through.
            Resources().SetResource(ResourceType::food, step.upgrade->Cost());
        }
        Tap(step.button);
        EXPECT_FALSE(Points());
        EXPECT_EQ(StepsReported().back(), step.reported);
        // The grow step came first: after refillSpeedButton, where i is 0, two steps are done.
        EXPECT_EQ(Progress().Stage, static_cast<int>(i) + 2);
    }
    // Later taps on a step that is done reach nothing.
    Tap("foodButton");
    // The grow step and the five above; the extra tap on the food button added none.
    EXPECT_EQ(StepsReported().size(), 6);

    // The bottom bar shows with the next step, which ends a frame later, unreported.
    EXPECT_TRUE(Progress().KnowsTheBasics());
    driver.Until("MainScreenWindowView/bottomBar", Wait());
    driver.Step();
    EXPECT_EQ(Progress().Stage, 7);
    // Cooldowns are indexed from zero, so 6 is that of the seventh step, the bottom bar, which has
    // just ended.
    EXPECT_EQ(Progress().Cooldown, driver.Resolve<TutorialSettingsModel>().GetCooldown(6));
    EXPECT_EQ(StepsReported().size(), 6);

    // The battle step waits for the level that opens the battle, and the tutorial's lock keeps the tab shut till then.
    driver.Wait(Wait() + 1);
    EXPECT_FALSE(Points());
    // The tap goes in a lambda so that the matcher can catch its failure, whose message names the
    // node that covers the button.
    EXPECT_THAT([&] { Tap("battleModeButton"); },
                FailsWith("covered by " + driver.Visible("MainScreenWindowView/battleLock").FullPath()));
    EXPECT_FALSE(Progress().IsComplete);
    EXPECT_EQ(Progress().CompleteStages.size(), 7);
}

TEST_F(Tutorial, TheBattleStepWaitsForTheLevelDimsTheRestAndCompletesTheTutorial) {
    // The seven steps before the battle, with no wait left, so that only the level holds the last
    // one back.
    GiveTitles(std::array{"GrowTutorial", "RefillSpeedTutorial", "RefillLimitTutorial", "AntPowerTutorial",
                          "FoodTapTutorial", "FoodUpgradeTutorial", "BottomBarTutorial"},
               0);
    GiveSave("ExperienceSaveData", R"({"LocationSaves": {"Forest": {"Level": 2}}})");
    GiveSave("WheelSaveData", R"({"IsTutorComplete": true, "Spins": 0})");  // Else the start opens the wheel over all.
    GiveSave("StarterPackData", R"({"IsPurchased": true})");                // And the starter pack.
    GiveSave("BattleModeTutorSaveData", R"({"IsComplete": true})");         // The battle's own would cover its bar.
    StartAndShow();
    EXPECT_EQ(Revealed().size(), Parts.size());
    EXPECT_FALSE(Points());

    ExperienceModel& experience = Economy().ExperienceModel();
    while (experience.Level() < driver.Resolve<TutorialSettingsModel>().MinColonyLevel()) experience.AddExp();
    // The level-up window covers the screen, which stays active below it.
    driver.Step();
    driver.Step();
    driver.Step();
    EXPECT_TRUE(Points());
    EXPECT_FALSE(Shows("battleLock") || Shows("battleModeButton/lock"));
    EXPECT_EQ(Says(), "Your army is ready. Tap to enter the battle!");
    driver.Until("LevelUpWindowView/plainButton");
    driver.Wait(0.3);
    // The window has to be claimed first, as it covers the tab that the step points at.
    driver.Tap("LevelUpWindowView/plainButton");
    driver.Wait(0.5);

    EXPECT_TRUE(driver.Sees("TutorialPointer/fadeBack/top"));
    // While the step points at it, the battle tab has the highlighted back and the colony tab does
    // not. Both change over again on the return from the battle.
    EXPECT_TRUE(driver.Sees("MainScreenWindowView/battleModeButton/back"));
    EXPECT_FALSE(driver.Sees("MainScreenWindowView/colonyButton/back"));
    // The dimming also takes the taps, so the battle tab is the way on.
    EXPECT_THAT([&] { Tap("growAntButton"); }, FailsWith("covered"));
    Tap("battleModeButton");
    EXPECT_FALSE(Points());
    EXPECT_TRUE(Progress().IsComplete);
    EXPECT_EQ(Progress().Cooldown, 0);
    // The seven steps read from the save are not reported again.
    EXPECT_THAT(StepsReported(), ElementsAre("battle_mode"));

    // The same tap has opened the battle; back in the colony, its bottom bar is as it was.
    driver.Until("BattleGameWindowView/colonyButton");
    driver.Wait(0.5);
    driver.Tap("BattleGameWindowView/colonyButton");
    driver.Until("MainScreenWindowView/colonyButton/back");
    EXPECT_FALSE(driver.Sees("MainScreenWindowView/battleModeButton/back"));
}

TEST_F(Tutorial, ARestartResumesAtTheFirstStepNotDoneAndKeepsWhatTheWaitHides) {
    struct Case {
        float cooldown;
        // FirstFive holds the grow step and four that reveal a part, so 4 show during the wait.
        // The pointer for the food upgrade brings the fifth.
        std::size_t shownAtStart;
    };
    // During the wait, only the parts of the steps done; after it, also the next step's.
    for (const Case& restart : {Case{1.5f, 4}, Case{0, 5}}) {
        SCOPED_TRACE(restart.cooldown);
        GiveTitles(FirstFive, restart.cooldown);
        StartColony();
        driver.Step();
        EXPECT_EQ(Revealed().size(), restart.shownAtStart);
        EXPECT_EQ(Points(), restart.cooldown == 0);
        driver.Until("TutorialPointer/finger", restart.cooldown + 0.1);
        EXPECT_EQ(Revealed().size(), 5);
        // The next round's save is read only by a fresh start.
        driver.Quit();
    }

    // The grow taps are counted across runs, and so is a step that is done and its wait.
    GiveSave("TutorSaveData", "{}");
    // One of the two grow taps is already counted, so a single tap finishes the step.
    GiveSave("GrowTutorSaveData", R"({"Stage": 1})");
    StartAndShow();
    Tap("growAntButton");
    EXPECT_THAT(StepsReported(), ElementsAre("grow_ant"));
    // Half of the wait is used up before the quit. The pointer must be absent right after the
    // restart, yet come within one full wait.
    driver.Wait(Wait() / 2);
    driver.Quit();
    StartColony();
    driver.Step();
    EXPECT_FALSE(Points());
    driver.Until("TutorialPointer/finger", Wait());
    EXPECT_EQ(Says(), "Tap to make DNA faster");
}

TEST_F(Tutorial, SwitchedOffItFinishesTheStepOnScreenAndShowsNoOther) {
    StartAndShow();
    // Switched off with the grow step already on screen: that step can still be finished and
    // reported, and only the following ones are held back.
    driver.Resolve<GameRemoteConfig>().isTutorEnabled = false;
    Tap("growAntButton");
    // The second tap must wait out the button's cooldown, or it would not count.
    driver.Wait(Economy().GrowAntModel().ClickCooldown() + 0.1);
    Tap("growAntButton");
    EXPECT_THAT(StepsReported(), ElementsAre("grow_ant"));
    // Longer than the wait between steps, so a pointer that was still coming would have shown.
    driver.Wait(Wait() + 1);
    EXPECT_FALSE(Points());
    EXPECT_THAT(Revealed(), testing::IsEmpty());

    // The wait stood still meanwhile.
    driver.Resolve<GameRemoteConfig>().isTutorEnabled = true;
    driver.Until("TutorialPointer/finger", Wait() + 0.1);
    EXPECT_EQ(Says(), "Tap to make DNA faster");
}

TEST_F(Tutorial, DoneOrSwitchedOffTheScreenIsWholeAndNothingPoints) {
    // IsComplete decides alone, although Stage says that only three steps are done.
    GiveSave("TutorSaveData", R"({"IsComplete": true, "Stage": 3})");
    StartAndShow();
    EXPECT_THAT(Revealed(), ElementsAreArray(Parts));
    EXPECT_FALSE(Shows("battleLock") || Points());
    driver.Quit();

    GiveSave("TutorSaveData", R"({"Stage": 2, "CompleteStages": ["GrowTutorial", "RefillSpeedTutorial"]})");
    // Started without StartColony, because the switch must be off before the main screen loads.
    // The wait for the load is therefore done by hand below.
    driver.Start();
    driver.Resolve<GameRemoteConfig>().isTutorEnabled = false;
    // The screen is ready once Ui exists and Loading has gone.
    driver.Until([&] { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading"); }, 30);
    driver.Wait(0.5);
    EXPECT_THAT(Revealed(), ElementsAreArray(Parts));
    EXPECT_FALSE(Shows("battleLock") || Points());
}

/// A screen of another layer with a sequence of its own, as the battle's screen has: one row and a few nodes.
class FightScreenView : public BaseWindowView {
public:
    Event<> OnFightButtonClick;

protected:
    void OnLoad() override {
        // The handler captures this, so the view keeps the subscription among its own.
        subscriptions += Find<Button>("fightButton")->OnClick.Subscribe([this] { OnFightButtonClick(); });
    }
};

// A sequence of one step that keeps its progress in BattleModeTutorSaveData, not in the colony's
// TutorSaveData. The separate record is what lets both sequences run side by side.
class FightTutorialGroup final : public ScreenTutorialGroup<FightScreenView, BattleModeTutorSaveData> {
protected:
    std::span<const ScreenTutorialStep<FightScreenView>> Steps() const override { return FightSteps; }

private:
    // The title must match the one in the layout, which is how the row finds its view. The second
    // name is the one reported, and the event given to TapOn ends the step.
    static constexpr std::array<ScreenTutorialStep<FightScreenView>, 1> FightSteps = {
        {{{"BattleModeStartTutorial", "battle_mode_start"}, TapOn<&FightScreenView::OnFightButtonClick>}}};
};

TEST_F(Tutorial, AnotherScreenRunsItsOwnSequenceBesideTheColonysAndKeepsItsOwnRecord) {
    // The components are registered before the layout that names them is built. The test calls
    // this again after its restart, since both are handed to the running game.
    const auto openFightScreen = [&] {
        Game().components.Add<FightScreenView, FightTutorialGroup>();
        Game().assets.Provide("test/fight.json", R"({
            "Canvas": {"sortingOrder": 10}, "FightScreenView": {},
            "children": [
                {"name": "fightButton", "anchor": "bottom", "pos": [0, 300], "size": [400, 140], "Panel": {}, "Button": {}},
                {"name": "tutorial", "FightTutorialGroup": {}, "children": [
                    {"name": "fightStep", "TutorialStepView": {"title": "BattleModeStartTutorial", "target": "fightButton",
                     "term": "tutorial_battle_start", "fingerAngle": 180, "fade": true, "delayFrames": 2}},
                    {"name": "pointer", "use": "ui/tutorials/pointer"}]}]})");
        Game().scenes.Find("Ui")->Root().Instantiate("test/fight");
    };
    StartAndShow();
    openFightScreen();
    // The layout's delayFrames is 2: after two frames there is still no finger, and the third
    // brings it.
    driver.Step();
    driver.Step();
    EXPECT_FALSE(driver.Sees("FightScreenView/finger"));
    driver.Step();
    EXPECT_TRUE(driver.Sees("FightScreenView/fadeBack/top"));
    EXPECT_EQ(driver.TextOf("FightScreenView/bubble/text"), "Tap to start the fight!");

    driver.Tap("FightScreenView/fightButton");
    EXPECT_FALSE(driver.Sees("FightScreenView/finger"));
    EXPECT_TRUE(Record<BattleModeTutorSaveData>().IsComplete);
    EXPECT_EQ(Record<BattleModeTutorSaveData>().Cooldown, 0);
    EXPECT_THAT(StepsReported(), ElementsAre("battle_mode_start"));
    // The colony's own sequence goes on where it was.
    EXPECT_EQ(Progress().Stage, 0);
    EXPECT_EQ(Says(), "Tap to grow an ant with DNA");

    // The saved record must keep a finished sequence from pointing again, even a second after its
    // screen reopens.
    driver.Quit();
    StartAndShow();
    openFightScreen();
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("FightScreenView/finger"));
}

/// A named step whose layout gives it the shared view in place of its own.
class MistakenTutorialGroup final : public ScreenTutorialGroup<FightScreenView, BattleModeTutorSaveData> {
protected:
    std::span<const ScreenTutorialStep<FightScreenView>> Steps() const override { return Rows; }

private:
    // RowOf ties the row to RefillSpeedTutorialController, which needs a RefillSpeedTutorialView.
    static inline const std::array Rows = {
        RowOf<RefillSpeedTutorialController, FightScreenView>(TapOn<&FightScreenView::OnFightButtonClick>)};
};

TEST_F(Tutorial, ANamedStepFailsTheLoadOfALayoutThatGivesItAViewOfAnotherType) {
    StartAndShow();
    Game().components.Add<FightScreenView, MistakenTutorialGroup>();
    // The title is the right one, so the row finds its step, but the view there is the shared
    // TutorialStepView. The error must name the layout and the node.
    Game().assets.Provide("test/mistaken.json", R"({
        "FightScreenView": {}, "children": [
            {"name": "fightButton", "Panel": {}, "Button": {}},
            {"name": "tutorial", "MistakenTutorialGroup": {}, "children": [
                {"name": "step", "TutorialStepView": {"title": "RefillSpeedTutorial", "target": "fightButton"}},
                {"name": "pointer", "use": "ui/tutorials/pointer"}]}]})");
    Game().scenes.Find("Ui")->Root().Instantiate("test/mistaken");
    driver.Step();
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr(R"(test/mistaken.json: "step" is no RefillSpeedTutorialView)")));
}

using LongTutorial = Tutorial;

// The alias gives this test a suite name of its own, by which a test filter can choose it or leave
// it out.
TEST_F(LongTutorial, ANewPlayerTapsThroughConsentAndTheWholeTutorial) {
    driver.Start();
    // The taps come from the script in the source tree, so a change of the tutorial's course has
    // to be made there too.
    Play(driver.host.files.Read(Path(SOURCE_FOLDER) / "tools/drive/scripts/new_player.txt"));
    // The script has quit the game, which saved.
    EXPECT_THAT(driver.host.files.Read(data.path / "Saves/TutorSaveData.sav"),
                testing::HasSubstr(R"("IsComplete": true)"));
    // Seven names for eight steps, because the bottom bar's step ends unreported.
    EXPECT_THAT(StepsReported(), ElementsAre("grow_ant", "increase_dna_speed", "increase_dna_limit",
                                             "increase_ant_power", "generate_food", "increase_income", "battle_mode"));
}

}  // namespace
}  // namespace tests
