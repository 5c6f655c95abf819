/*
 * Plays the level-up, victory and welcome-back windows as a player would and checks what each
 * claim pays. A test first sets balances or moves the host's clock, then taps a button by its path
 * and reads the balance once the window has gone, since that is when the reward is in. Most
 * expected sums are worked out from the live models, so a change of tuning does not break them.
 * Several welcome-back tests depend on whether time passes by the clock alone, through an absence
 * or across a quit.
 */
#include "colony/screens/rate_us/rate_us_controller.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "colony/screens/welcome_back/welcome_back_window_view.h"
#include "colony/tutorials/tutor_save_data.h"
#include "engine/ui/controls/button.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

constexpr double Day = 24 * 3600;

using testing::ElementsAre;

class LevelUp : public ScreensTest {
protected:
    /// Gives the plain reward.
    double GainLevel() {
        // With both balances at zero, ExpectPaid can read the reward straight from what is held
        // afterwards.
        Resources().SetResource(ResourceType::food, 0);
        Resources().SetResource(ResourceType::refill, 0);
        // The starting level is read once, and experience is added until the level differs, so the
        // loop stops at the first gain however much a level takes.
        for (const int level = Experience().Level(); Experience().Level() == level;) Experience().AddExp();
        return Economy().GetHighestUpgradePrice().ToDouble() * Experience().FreeMultiplier();
    }
    void ExpectPaid(double food) {
        driver.UntilGone("LevelUpWindowView");
        // The tolerance is relative: a reward of 10,000 may be off by 1.
        EXPECT_NEAR(Held(ResourceType::food).ToDouble(), food, food * 1e-4);
        EXPECT_EQ(Held(ResourceType::refill), Economy().RefillLimitModel().Limit());
    }
    ExperienceModel& Experience() { return Economy().ExperienceModel(); }
};

TEST_F(LevelUp, EachClaimPaysItsShareOnce) {
    StartColony();
    double plain = GainLevel();
    // The window does not open in the same moment as the level changes, so the claim has to wait
    // for it.
    EXPECT_FALSE(driver.Sees("LevelUpWindowView/plainButton"));
    TapWhenShown("LevelUpWindowView/plainButton");
    ExpectPaid(plain);

    plain = GainLevel();
    driver.Until("LevelUpWindowView/plainButton");
    // Looked up while it still shows, so that its click can be raised directly below; a tap
    // through the driver fails on a covered control.
    const Button& plainButton = driver.Visible("LevelUpWindowView/plainButton").Get<Button>();
    driver.Tap("LevelUpWindowView/adsButton");
    plainButton.OnClick();  // A tap that slips in before the video covers the screen.
    // Were both claims paid, the balance would hold one plain reward more: with a multiplier of 3,
    // four times the plain sum in place of three.
    ExpectPaid(plain * Experience().AdsMultiplier());

    plain = GainLevel();
    TapWhenShown("LevelUpWindowView/adsButton");
    // Closing the video by its own button earns the plain reward, not the multiplied one.
    TapWhenShown("PlaceholderAds/closeButton");
    ExpectPaid(plain);

    plain = GainLevel();
    // Exactly one claim's price, so the zero at the end shows that it was taken in full.
    Resources().SetResource(ResourceType::gem, Experience().GemCost());
    TapWhenShown("LevelUpWindowView/gemButton");
    ExpectPaid(plain * Experience().GemMultiplier());
    EXPECT_EQ(Held(ResourceType::gem), 0);
}

TEST_F(LevelUp, ReturningFromTheMiniShopRepeatsNeitherTheEventNorTheReviewPrompt) {
    RecordPopups();
    StartColony();
    driver.Resolve<RateUsRemoteConfig>().levelToShow = 2;
    driver.host.store.requestReviewError = IStore::NoError;
    // Seven gems short, so the tap cannot pay and asks for the mini-shop with the missing 7.
    Resources().SetResource(ResourceType::gem, Experience().GemCost() - 7);
    const double plain = GainLevel();
    driver.Wait(1);
    driver.Tap("LevelUpWindowView/gemButton");
    driver.Wait(2);
    EXPECT_THAT(popups.calls, ElementsAre("mini-shop 7"));
    EXPECT_EQ(Sent("game_level_up"), 1);
    EXPECT_THAT(driver.host.store.calls, ElementsAre("RequestReview", "LaunchReview"));
    // The gem tap that fell short claimed nothing, so the plain reward is still there to take.
    driver.Tap("LevelUpWindowView/plainButton");
    ExpectPaid(plain);
}

TEST_F(LevelUp, ReviewsAreAskedForAtTheFirstLevelAfterAnUpdateAndAtIntervals) {
    // The saved version differs from the running one, which makes the start report an update. The
    // saved level of 1 is why the loop below counts from 2.
    GiveSave("RateUsData", R"({"AppVersion": "0.0.0-old", "CurrentLevel": 1})");
    StartColony();
    EXPECT_THAT(TakeErrors(), ElementsAre("appUpdate"));
    auto& config = driver.Resolve<RateUsRemoteConfig>();
    config.levelToShow = 3;
    config.levelAfterUpdateToShowRateUs = 4;
    config.levelBetweenRateUs = 5;
    auto& rateUs = driver.Resolve<RateUsController>();
    std::vector<int> prompts;
    for (int level = 2; level <= 12; ++level) {
        rateUs.LevelUp();
        if (rateUs.TakePrompt()) prompts.push_back(level);
    }
    // Level 3 comes from levelToShow, and 5 and 10 are multiples of levelBetweenRateUs. The
    // interval is not counted from the last prompt, which would give 8 after 3.
    EXPECT_THAT(prompts, ElementsAre(3, 5, 10));
}

using Victory = ScreensTest;

TEST_F(Victory, PaysFiveGemsOrFiftyForAVideoAndThenStartsTheNextLevel) {
    GiveAnts(2);
    StartColony();
    // The balance is not cleared between the rounds, so the second expects 5 + 50 = 55.
    for (const auto& [button, gems] : {std::pair{"claimButton", 5}, {"rewardButton", 55}}) {
        World().DebugCompleteLevel();
        driver.Wait(2);
        EXPECT_TRUE(Army().ActiveAnts().empty());
        driver.Tap(fmt::format("VictoryWindowView/{}", button));
        driver.UntilGone("VictoryWindowView");
        EXPECT_EQ(Held(ResourceType::gem), gems);
        // Nothing is tapped after the claim: both ants coming out again shows that the next level
        // started by itself.
        driver.Until([&] { return Army().ActiveAnts().size() == 2; });
    }
    EXPECT_EQ(std::ranges::count(driver.host.device.vibrations, "Success"), 2);
}

TEST_F(Victory, ATapOnTheLockedVideoButtonAsksForAVideoAndPaysThePlainBonus) {
    StartColony();
    // Set before the level completes, so that the window opens with its video button already
    // locked.
    Remote().rewardedEnabled = false;
    World().DebugCompleteLevel();
    TapWhenShown("VictoryWindowView/rewardButton");
    driver.UntilGone("VictoryWindowView");
    EXPECT_EQ(Held(ResourceType::gem), Remote().elementCompletedGems);
    EXPECT_EQ(Sent("offer_accept_popup"), 1);
    // No video was on offer, so none was turned down.
    EXPECT_EQ(Sent("offer_show_popup") + Sent("offer_skip_popup"), 0);
}

// Begins each test with four ants in a running colony. A test that needs something in place before
// the start has to quit and start again.
class WelcomeBack : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GiveAnts(4);
        StartColony();
    }
    // Moves the clock alone: no frame runs and the focus stays as it was. Negative seconds set it
    // back.
    void Pass(double seconds) { driver.host.clock.now = driver.host.clock.now.AddSeconds(seconds); }
    // Gives the window a second to appear, so false means that it did not open in that time. That
    // second is play time too.
    bool Opens() {
        driver.Wait(1);
        return driver.Sees("WelcomeBackWindowView");
    }
    /// Claims by this button, and expects the food of so many seconds. The ants bring a little meanwhile.
    void ExpectPays(const std::string& button, double seconds) {
        // The 4 is the number of ants given in SetUp, and the two must change together. With a
        // power of 1 and a coefficient of 2, 3000 seconds give 1 * 4 * 3000 / 2 = 6000 food.
        const double expected = Economy().AntPowerModel().Power().ToDouble() * 4 * seconds / Model().LoweringCoef();
        const SuperNumber before = Held(ResourceType::food);
        TapWhenShown("WelcomeBackWindowView/" + button);
        driver.UntilGone("WelcomeBackWindowView");
        EXPECT_NEAR((Held(ResourceType::food) - before).ToDouble(), expected, expected * 0.04);
        // A claimed reward must not be offered a second time.
        EXPECT_FALSE(Opens());
    }
    WelcomeBackModel& Model() { return Economy().WelcomeBackModel(); }
};

TEST_F(WelcomeBack, PaysForTheTimeAwayUpToItsCap) {
    Resources().SetResource(ResourceType::refill, 0);
    driver.Away(3725);
    // The food grows in proportion to the seconds, so multiplying the time stands for multiplying
    // the reward.
    ExpectPays("adsButton", 3725 * Model().AdsMultiplier());
    EXPECT_EQ(Held(ResourceType::refill), Economy().RefillLimitModel().Limit());

    Model().AddMaxTime(3600);
    Resources().SetResource(ResourceType::gem, Model().Cost());
    // Eight days is past the cap: the window names seven, and the pay is worked out from MaxTime.
    driver.Away(8 * 24 * 3600);
    ASSERT_TRUE(Opens());
    driver.Expect("WelcomeBackWindowView/awayText", "Your ants worked for 7d 0h 0m 0s");
    driver.Expect("WelcomeBackWindowView/refillReward", "FULL");
    EXPECT_FALSE(driver.Sees("WelcomeBackWindowView/offer"));
    ExpectPays("gemButton", Model().MaxTime() * Model().GemMultiplier());
    EXPECT_EQ(Held(ResourceType::gem), 0);
}

TEST_F(WelcomeBack, PaysNothingForShortAbsencesPlayTimeAClockSetBackOrABeginner) {
    // Two absences of 0.7 of the minimum make 1.4 together, so the second would open the window if
    // short ones were added up.
    for (const double seconds : {Model().MinOfflineTime() * 0.7, Model().MinOfflineTime() * 0.7, -5000.0}) {
        driver.Away(seconds);
        EXPECT_FALSE(Opens()) << seconds;
    }
    // The hour passes with the game in front, so it is play time and the quit after it must not
    // turn it into an absence.
    Pass(3600);
    driver.Quit();
    StartColony();
    EXPECT_FALSE(Opens());

    Record<TutorSaveData>().IsComplete = false;
    driver.Away(3600);
    EXPECT_FALSE(Opens());
}

TEST_F(WelcomeBack, AnUnclaimedRewardOutlastsLeavingAndQuittingAndOpensOnce) {
    driver.Away(3000);
    ASSERT_TRUE(Opens());
    driver.Away(2000);
    driver.Wait(1);
    // 3000 + 2000 seconds are 1h 23m 20s. The seconds are left out, as the waits add a few.
    EXPECT_THAT(driver.TextOf("WelcomeBackWindowView/awayText"), testing::HasSubstr("1h 23m"));
    EXPECT_EQ(Sent("offer_show_popup"), 1);

    driver.Quit();
    Pass(1000);
    StartColony();
    ASSERT_TRUE(Opens());
    EXPECT_EQ(driver.Resolve<WindowsController>().OpenedWindows().size(), 2);
    // The two absences and the time while closed add up: 3000 + 2000 + 1000.
    ExpectPays("plainButton", 6000);
}

TEST_F(WelcomeBack, TimeInFrontOfTheOpenWindowIsNotPaidWhateverBringsItBack) {
    // The recorder takes the shop's place in a game that starts after it.
    driver.Quit();
    RecordPopups();
    StartColony();
    driver.Away(3000);
    ASSERT_TRUE(Opens());
    driver.Expect("WelcomeBackWindowView/awayText", "Your ants worked for 50m 0s");
    for (const std::string way : {"focus", "mini-shop", "quit"}) {
        SCOPED_TRACE(way);
        // Ten minutes pass in front of the window each round. Counting even one round would turn
        // 50m into 1h 0m.
        Pass(600);
        if (way == "focus") driver.Away(0);
        if (way == "mini-shop") TapWhenShown("WelcomeBackWindowView/gemButton");
        if (way == "quit") {
            driver.Quit();
            StartColony();
        }
        ASSERT_TRUE(Opens());
        // A quit adds the second that the game takes to start again.
        EXPECT_THAT(driver.TextOf("WelcomeBackWindowView/awayText"), testing::HasSubstr("worked for 50m"));
    }
    EXPECT_THAT(popups.calls, testing::Contains(testing::StartsWith("mini-shop")));
    ExpectPays("plainButton", 3000);
}

TEST_F(WelcomeBack, AClockSetBackAndForwardAgainPaysOnlyTheTimeThatPassed) {
    const auto battleAway = [&] { return driver.Resolve<BattleWelcomeBackController>().SecondsAway(); };
    // Back a day and forward a day leaves the clock about where it was, yet the second jump alone
    // looks like a day away.
    driver.Away(-Day);
    driver.Wait(3);
    driver.Away(Day);
    EXPECT_FALSE(Opens());
    EXPECT_LT(battleAway(), 30);

    // Across a quit, with the clock set back while the game was closed.
    driver.Away(-Day);
    driver.Quit();
    StartColony();
    driver.Away(Day);
    EXPECT_FALSE(Opens());
    EXPECT_LT(battleAway(), 30);

    // Time that really passes is paid, counted from the latest time the game had seen.
    driver.Away(3000);
    ASSERT_TRUE(Opens());
    ExpectPays("plainButton", 3000);
}

TEST_F(WelcomeBack, AnOfferOutlastsAStartWithTheClockSetBack) {
    driver.Away(3000);
    ASSERT_TRUE(Opens());
    driver.Quit();
    Pass(-Day);
    StartColony();
    ASSERT_TRUE(Opens());
    EXPECT_THAT(driver.TextOf("WelcomeBackWindowView/awayText"), testing::HasSubstr("worked for 50m"));
    ExpectPays("plainButton", 3000);
}

TEST_F(WelcomeBack, TimeInTheBackgroundCountsEvenIfTheGameIsClosedFromThere) {
    Game().SetFocus(false);
    Pass(5000);
    // Quit without regaining focus: the 5000 seconds count from the loss of focus, not from the
    // quit.
    driver.Quit();
    StartColony();
    ASSERT_TRUE(Opens());
    ExpectPays("plainButton", 5000);
}

TEST_F(WelcomeBack, EachSceneCountsTheTimeSpentInTheOtherAsAway) {
    auto& scenes = driver.Resolve<SceneLoader>();
    const auto& battle = driver.Resolve<BattleWelcomeBackController>();
    scenes.SetActiveScene(SceneType::Battle);
    Pass(4000);
    scenes.SetActiveScene(SceneType::Game);
    // The battle was on screen until this moment, so its own count starts from zero.
    EXPECT_NEAR(battle.SecondsAway(), 0, 1);
    ExpectPays("plainButton", 4000);
    driver.Away(30);
    EXPECT_GT(battle.SecondsAway(), 30);
}

TEST(AwayTime, BeginsWithItsLargestUnit) {
    // The unit is chosen before rounding, so 59.6 gives "60s" and not "1m 0s". Smaller units stay
    // even at zero, as in "1d 0h 0m 0s".
    for (const auto& [seconds, text] :
         {std::pair{59.6, "60s"}, {61.0, "1m 1s"}, {3725.0, "1h 2m 5s"}, {86400.0, "1d 0h 0m 0s"}}) {
        EXPECT_EQ(FormatAwayTime(seconds), text);
    }
}

}  // namespace
}  // namespace tests
