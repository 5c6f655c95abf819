/*
 * Plays the battle screens through their buttons and checks what each window pays, charges,
 * reports and opens next. Saves are mostly written before the game starts; then the arena is
 * opened from the colony, a fight is played or skipped to a win, and the result is read from the
 * balances, the level, the labels and the analytics events. Several tests click a button again
 * while its window is closing, since a claim must count once. The long tests at the end play
 * scripts from the source folder, then start the game again to check what was saved.
 */
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_game_constants.h"
#include "battle/flow/battle_levels.h"
#include "battle/flow/battle_main_event_manager.h"
#include "battle/flow/battle_main_interfaces.h"
#include "battle/flow/battle_main_model.h"
#include "battle/nests/playable_storage.h"
#include "battle/powerups/battle_booster_models.h"
#include "battle/screens/battle_game_window.h"
#include "battle/screens/boosters/battle_booster_windows.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "battle/widgets/battle_controls.h"
#include "battle/widgets/power_up_widget.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "core/hud/widget_commands.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "engine/host/ad_sdk.h"
#include "services/ads/ads_data.h"
#include "shop/popups/popup_provider.h"
#include "shop/products/product.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

using namespace battle;
using testing::ElementsAre;

/// A player whose colony has opened the arena, on the battle screen.
class BattleWindows : public ScreensTest {
protected:
    // Both saves are needed for the battle button to lead straight to the arena: the colony's
    // level and the finished tutorial. They are given before the game starts.
    void SetUp() override {
        ScreensTest::SetUp();
        GiveSave("ExperienceSaveData", R"({"LocationSaves": {"Forest": {"Level": 3}}})");
        GiveSave("BattleModeTutorSaveData", R"({"IsComplete": true})");
    }
    // The doubled braces are how fmt writes a single one, so level 4 becomes {"current_level": 4}.
    // Each test sets the level before the game starts.
    void SetLevel(int level) { GiveSave("BattleLevelProgressData", fmt::format(R"({{"current_level": {}}})", level)); }
    void OpenArena() {
        // Recording begins before the colony starts, so popups raised on the way to the arena are
        // caught as well.
        RecordPopups();
        StartColony();
        TapWhenShown("MainScreenWindowView/battleModeButton");
        driver.Until("BattleGameWindowView/fightButton");
        driver.Wait(1);
    }
    /// Ends the fight at once as a win.
    void Win() { driver.Resolve<IBattleSkippable>().SkipBattle(); }
    void Fight() { TapWhenShown("BattleGameWindowView/fightButton"); }
    // This writes to the live data of the running game, so it is called after the arena is open.
    void FreeVideos() { driver.Resolve<DataContainer>().GetData<AdsData>().FreeReward = true; }

    BattleCurrencyProgressModel& Sugar() { return driver.Resolve<BattleCurrencyProgressModel>(); }
    IBattleLevelInfo& Level() { return driver.Resolve<IBattleLevelInfo>(); }
    // The bare reward, before the income multiplier and before the factor of the chosen claim.
    SuperNumber Reward() { return driver.Resolve<IBattleMainModelInfo>().GenerateReward().reward; }
    BattleBoosterModelContainer& Boosters() { return driver.Resolve<BattleBoosterModelContainer>(); }
    PlayableObservableStorage& Army() { return driver.Resolve<BattleStorageContainer>().PlayerStorage(); }
    /// "show battle_revive", "skip ...", "accept ..." in order, for this popup.
    std::vector<std::string> Popups(std::string_view name) {
        std::vector<std::string> seen;
        for (const auto& sent : driver.host.analytics.sent) {
            // Only one network is read, so an event sent to several would not be listed more than
            // once.
            if (sent.network != "AmplitudeAnalyticsNetwork" || !sent.event.starts_with("offer_")) continue;
            if (std::get<std::string>(sent.parameters.At("popup_name")) != name) continue;
            // The prefix "offer_" is six characters long, and the part up to "_popup" is kept:
            // "offer_show_popup" has "_popup" at index 10, so the four characters from 6 give
            // "show".
            seen.push_back(sent.event.substr(6, sent.event.find("_popup") - 6));
        }
        return seen;
    }
};

TEST_F(BattleWindows, AVictoryPaysEachClaimOnceAndMovesOnToTheNextLevel) {
    OpenArena();
    Sugar().SetIncomeMultiplier(2);
    struct Case {
        std::string button;
        int factor;
        int gemsLeft;
    };
    // These gems pay for exactly one gem claim, which comes last. The two claims before it must
    // leave all 30 untouched.
    Resources().SetResource(ResourceType::gem, 30);
    for (const auto& [button, factor, gemsLeft] :
         {Case{"plainButton", 1, 30}, {"adsButton", 3, 30}, {"gemButton", 5, 0}}) {
        const int level = Level().Level();
        const SuperNumber before = Sugar().SoftCurrency();
        Win();
        driver.Until("BattleVictoryNormalWindowView/claim");
        // The reward is read while the window is open, because the claim moves on to the next
        // level. With a reward of 10 and double income, the window shows +20, and the claims pay
        // 20, 60 and 100.
        const SuperNumber reward = Reward();
        EXPECT_EQ(driver.Visible("BattleVictoryNormalWindowView/reward").Get<Text>().Shown(),
                  "+" + (reward * 2).ToLine());
        EXPECT_FALSE(driver.Sees("BattleVictoryNormalWindowView/plainButton")) << "the plain claim waits";
        EXPECT_EQ(driver.TextOf("BattleVictoryNormalWindowView/adsButton/label"), "3x");
        EXPECT_EQ(driver.TextOf("BattleVictoryNormalWindowView/gemButton/label"), "5x");
        TapWhenShown("BattleVictoryNormalWindowView/" + button);
        const Button& again = driver.Visible("BattleVictoryNormalWindowView/" + button).Get<Button>();
        // The handler is called directly, past the driver's tap. Were the claim paid twice, the
        // balance below would be too high.
        again.OnClick();  // A second tap before the window has gone.
        driver.UntilGone("BattleVictoryNormalWindowView");
        driver.Until("BattleGameWindowView/fightButton");
        // Only the difference is compared, as sugar from the earlier rounds is still held.
        EXPECT_EQ(Sugar().SoftCurrency() - before, reward * 2 * factor) << button;
        EXPECT_EQ(Held(ResourceType::gem), gemsLeft);
        EXPECT_EQ(Level().Level(), level + 1);
    }
}

TEST_F(BattleWindows, ABossPaysGemsWithoutTheIncomeMultiplierAndOffersNoGemClaim) {
    // Level 4 is a boss level, which has its own victory window and pays in gems.
    SetLevel(4);
    OpenArena();
    Sugar().SetIncomeMultiplier(2);
    Win();
    driver.Until("BattleVictoryBossWindowView/claim");
    ASSERT_EQ(driver.Resolve<IBattleMainModelInfo>().GenerateReward().resourceType, ResourceType::gem);
    const SuperNumber reward = Reward();
    EXPECT_EQ(driver.Visible("BattleVictoryBossWindowView/reward").Get<Text>().Shown(), "+" + reward.ToLine());
    EXPECT_FALSE(driver.Sees("BattleVictoryBossWindowView/gemButton"));
    EXPECT_EQ(driver.TextOf("BattleVictoryBossWindowView/adsButton/label"), "3x");
    TapWhenShown("BattleVictoryBossWindowView/adsButton");
    driver.UntilGone("BattleVictoryBossWindowView");
    // The income multiplier of 2 must not reach the gems: a reward of 10 pays 30 for the video,
    // not 60. No sugar is paid alongside.
    EXPECT_EQ(Held(ResourceType::gem), reward * 3);
    EXPECT_EQ(Sugar().SoftCurrency(), 0);
    EXPECT_EQ(Level().Level(), 5);
}

TEST_F(BattleWindows, ALossPaysItsClaimAfterTheMiniShopAndRestoresTheSameLevel) {
    SetLevel(14);
    OpenArena();
    FreeVideos();  // No revive is offered then.
    // One gem short of the claim's price of 30, so the first tap must open the mini-shop and name
    // the single gem that is missing.
    Resources().SetResource(ResourceType::gem, 29);
    Fight();
    // The fight is really played out here, so the wait allows up to two minutes for the army to
    // lose.
    driver.Until("BattleLoseWindowView/claim", 120);
    // The window's opening must be the last event sent, which puts the report of the failure
    // before it.
    EXPECT_EQ(driver.host.analytics.Events().back(), "offer_show_popup") << "the failure is reported first";
    EXPECT_THAT(driver.host.analytics.Events(), testing::Contains("game_fail_battle"));
    const SuperNumber reward = Reward();
    TapWhenShown("BattleLoseWindowView/gemButton");
    driver.Wait(2);
    EXPECT_THAT(popups.calls, ElementsAre("mini-shop 1"));
    EXPECT_EQ(Held(ResourceType::gem), 29) << "nothing is charged";
    // The missing gem is added by hand, as the shop is only recorded here. The lose window must
    // have stayed open so that the same button can be tapped again.
    Resources().AddResource(ResourceType::gem, 1);
    TapWhenShown("BattleLoseWindowView/gemButton");
    driver.UntilGone("BattleLoseWindowView");
    driver.Until("BattleGameWindowView/fightButton");
    EXPECT_EQ(Sugar().SoftCurrency(), reward * 5);
    EXPECT_EQ(Held(ResourceType::gem), 0);
    EXPECT_EQ(Level().Level(), 14);
    EXPECT_THAT(Popups("battle_loseresult"), ElementsAre("show", "accept"))
        << "a return from the mini-shop is no opening";
}

/// An ad network whose videos fail by an exception.
struct BrokenAds final : IAdSdk {
    void Initialize(const std::string&, const std::vector<std::string>&) override {}
    bool IsInterstitialReady() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    // A video must count as available, or the button would not get as far as the call that throws.
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded() override { throw std::runtime_error("the network is gone"); }
    void LoadBanner(BannerFormat, BannerPosition) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
};

TEST_F(BattleWindows, AVideoThatFailsByAnErrorCountsAsNotWatched) {
    BrokenAds brokenAds;
    // The network is put in place before the arena opens, since that is what starts the game.
    driver.host.ads = &brokenAds;
    OpenArena();
    Win();
    TapWhenShown("BattleVictoryNormalWindowView/adsButton");
    // The error must not leave the window hanging: it has five seconds to close, and the claim
    // then falls back to the reward without the factor of 3.
    driver.UntilGone("BattleVictoryNormalWindowView", 5);
    EXPECT_EQ(Sugar().SoftCurrency(), Reward()) << "the plain reward";
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("the network is gone")));
}

// Each test starts on the open revive window with part of its countdown already gone, after a
// fight that was really lost.
class Revive : public BattleWindows {
protected:
    void SetUp() override {
        BattleWindows::SetUp();
        SetLevel(14);
        OpenArena();
        Fight();
        driver.Until("BattleReviveWindowView/reviveButton", 120);
        driver.Wait(0.5);
    }
    // The share of the countdown still left: 1 is full and 0 is run out.
    float Fill() { return driver.Visible("BattleReviveWindowView/timerBar/fill").Get<Graphic>().fillAmount; }
};

TEST_F(Revive, RunningOutOpensTheLoseWindowOnce) {
    driver.Until("BattleLoseWindowView/claim", 6);
    // Longer than a whole countdown, so a timer that was left running would open the lose window a
    // second time and show up in the lists below.
    driver.Wait(6);
    EXPECT_THAT(Popups("battle_revive"), ElementsAre("show", "skip"));
    EXPECT_THAT(Popups("battle_loseresult"), ElementsAre("show"));
}

TEST_F(Revive, TheCountdownStandsStillDuringAVideoAndAFailedOneRunsItOnOnce) {
    const float before = Fill();
    driver.Tap("BattleReviveWindowView/reviveButton");
    driver.Until("PlaceholderAds/closeButton");
    driver.Wait(2);
    // Closing the video early means that it was not watched, so no revive is given and the
    // countdown goes on.
    driver.Tap("PlaceholderAds/closeButton");
    driver.Wait(0.2);
    // Of a five-second countdown, the 0.2 seconds since the video take 0.04 of the bar, which the
    // tolerance covers. Two seconds of video would have taken 0.4.
    EXPECT_NEAR(Fill(), before, 0.05f) << "the bar stood still for the two seconds of the video";
    EXPECT_FALSE(driver.Sees("BattleLoseWindowView"));
    // The rest of the countdown plus a second to spare: a bar at 0.8 has 4 seconds left and gets
    // 5.
    driver.Until("BattleLoseWindowView/claim", before * 5 + 1);
    driver.Wait(6);
    // The tap on the button counts as accepting even though the video failed, and running out
    // afterwards adds the skip.
    EXPECT_THAT(Popups("battle_revive"), ElementsAre("show", "accept", "skip"));
    EXPECT_THAT(Popups("battle_loseresult"), ElementsAre("show"));
}

TEST_F(Revive, AWatchedVideoRestartsTheFightAfterItsDelay) {
    int starts = 0;
    const Subscription started = driver.Resolve<IBattleMainEvents>().BattleStartEvent().Subscribe([&] { ++starts; });
    driver.Tap("BattleReviveWindowView/reviveButton");
    driver.Until("PlaceholderAds/closeButton");
    // The close button is left alone until the video ends by itself, which is what counts as
    // watched.
    driver.UntilGone("PlaceholderAds/closeButton", 10);
    driver.Wait(0.5);
    EXPECT_EQ(starts, 0) << "not before the revive's delay";
    driver.Until([&] { return starts == 1; }, 2);
    EXPECT_FALSE(driver.Sees("BattleLoseWindowView"));
    // Lost again, there is no second revive on the level.
    driver.Until("BattleLoseWindowView/claim", 120);
    EXPECT_THAT(Popups("battle_revive"), ElementsAre("show", "accept"));
}

class PowerUps : public BattleWindows {
protected:
    void SetUp() override {
        BattleWindows::SetUp();
        // Level 3 is the lowest at which the power-ups are offered; the test below uses level 2
        // for the other side of that limit.
        SetLevel(3);
        OpenArena();
    }
};

TEST_F(BattleWindows, BelowTheBoostersLevelNoPowerUpIsOffered) {
    SetLevel(2);
    OpenArena();
    // The widget itself is on the screen, so the missing buttons are held back by the level and
    // not by an absent widget.
    EXPECT_TRUE(driver.Sees("BattlePowerUpWidgetView"));
    EXPECT_FALSE(driver.Sees("BattlePowerUpWidgetView/antButton"));
    EXPECT_FALSE(driver.Sees("BattlePowerUpWidgetView/damageButton"));
    EXPECT_FALSE(driver.Sees("BattlePowerUpWidgetView/softButton"));
}

TEST_F(PowerUps, ExtraAntsJoinTheArmyAndTheirButtonWaitsForTheNextBattle) {
    const int before = Army().Count();
    const auto& model = Boosters().ExtraAntModel();
    TapWhenShown("BattlePowerUpWidgetView/antButton");
    driver.Until("BattleAntCountBoosterView/adsButton");
    EXPECT_EQ(driver.Visible("BattleAntCountBoosterView/adsButton/label").Get<Text>().Shown(),
              fmt::format("{} ants", model.AdsReward()));
    TapWhenShown("BattleAntCountBoosterView/adsButton");
    driver.UntilGone("BattleAntCountBoosterView", 10);
    // The extra ants join one after another, each after the spawn delay, so the wait grows with
    // their number, plus half a second to spare.
    driver.Wait(model.SpawnDelay() * model.AdsReward() + 0.5);
    EXPECT_EQ(Army().Count(), before + model.AdsReward());
    EXPECT_FALSE(driver.Sees("BattlePowerUpWidgetView/antButton"));
    Win();
    // The video's claim returns to the battle screen, where the next battle is being prepared and
    // the button may come back.
    TapWhenShown("BattleVictoryNormalWindowView/adsButton");
    driver.Until("BattleGameWindowView/fightButton", 20);
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("BattlePowerUpWidgetView/antButton"));
}

TEST_F(PowerUps, SugarAndStrengthAreBoughtOnceForTheirGems) {
    // The sugar on sale is a multiple of the dearest upgrade's price, so the price is read before
    // anything is bought.
    const SuperNumber price = driver.Resolve<PlayerUpgradeProgressModel>().HighestPrice();
    const auto& sugar = Boosters().ExtraSugarModel();
    Resources().SetResource(ResourceType::gem, sugar.Cost());
    TapWhenShown("BattlePowerUpWidgetView/softButton");
    driver.Until("BattleSugarBoosterView/gemButton");
    driver.Wait(0.5);
    // Each button reads the sugar it pays, as the number alone.
    EXPECT_EQ(driver.TextOf("BattleSugarBoosterView/gemButton/label"), (price * sugar.GemMultiplier()).ToLine());
    EXPECT_EQ(driver.TextOf("BattleSugarBoosterView/adsButton/label"), (price * sugar.AdsMultiplier()).ToLine());
    // The button is held before the tap so that it can be clicked again at once, while the window
    // is on its way out. One purchase's worth of gems is given, and one payment of sugar must
    // result.
    const Button& gems = driver.Visible("BattleSugarBoosterView/gemButton").Get<Button>();
    driver.Tap("BattleSugarBoosterView/gemButton");
    gems.OnClick();
    driver.UntilGone("BattleSugarBoosterView");
    EXPECT_EQ(Sugar().SoftCurrency(), price * sugar.GemMultiplier());
    EXPECT_EQ(Held(ResourceType::gem), 0);
    EXPECT_FALSE(driver.Sees("BattlePowerUpWidgetView/softButton"));

    auto& strength = Boosters().AntStrengthModel();
    Resources().SetResource(ResourceType::gem, strength.Cost() * 2);
    TapWhenShown("BattlePowerUpWidgetView/damageButton");
    TapWhenShown("BattleStrengthBoosterView/gemButton");
    driver.UntilGone("BattleStrengthBoosterView");
    // The purchase grants a number of battles, and the multiplier is also written to the saved
    // record that the upgrades read.
    EXPECT_EQ(strength.BattleCount(), strength.GemReward());
    EXPECT_EQ(driver.Resolve<DataContainer>().GetData<PlayerUpgradeProgressData>().BoosterStrengthMultiplier,
              strength.Multiplier());
    EXPECT_GT(strength.Multiplier(), 1);
    Win();
    driver.Until("BattleVictoryNormalWindowView/claim");
    EXPECT_EQ(strength.BattleCount(), strength.GemReward() - 1) << "a charge is spent at the end of a battle";
}

TEST_F(PowerUps, DecliningMayBeFollowedByAnInterstitialAndTheNoAdsPopup) {
    // Both switches are set: interstitials in general, and the one that follows a declined offer.
    AllowInterstitials();
    Remote().isNoThanksInterEnabled = true;
    TapWhenShown("BattlePowerUpWidgetView/damageButton");
    driver.Until("BattleStrengthBoosterView/gemButton");
    EXPECT_FALSE(driver.Sees("BattleStrengthBoosterView/plainButton")) << "the way out waits";
    TapWhenShown("BattleStrengthBoosterView/plainButton");
    driver.Until("PlaceholderAds/closeButton");
    TapWhenShown("PlaceholderAds/closeButton");
    driver.Wait(1);
    // The popup is expected once the interstitial has been closed.
    EXPECT_THAT(popups.calls, ElementsAre("no ads"));
    EXPECT_THAT(Popups("get_x2_strength"), ElementsAre("show", "skip"));
    EXPECT_TRUE(driver.Sees("BattlePowerUpWidgetView/damageButton")) << "nothing was bought";
}

TEST_F(BattleWindows, TheFreeUpgradeIsOfferedOnceABattleAndNeverWhileVideosAreFree) {
    SetLevel(5);
    // Its power and health are too dear for what a fight pays.
    GiveSave("PlayerUpgradeProgressData",
             R"({"ant_power_level": 40, "ant_health_level": 40, "ant_count": {"ant-normal": 12}})");
    OpenArena();
    // Counting starts after the arena has opened, so the offer that came with the first showing is
    // not included.
    int offers = 0;
    const Subscription offered =
        Boosters().FreeUpgradeModel().OnBecomeAvailable.Subscribe([&](const std::string&) { ++offers; });
    auto& windows = driver.Resolve<WindowsController>();
    // Showing the widget again must not raise the offer a second time. The task is held while half
    // a second passes, so the command can finish before the count is read.
    const auto showAgain = [&] {
        const Task<> shown =
            driver.Resolve<ShowWidgetCommandProvider>().Create(false).Execute<BattlePowerUpWidgetController>();
        driver.Wait(0.5);
    };
    showAgain();
    showAgain();
    EXPECT_EQ(offers, 0) << "raised already when the screen first showed";
    Win();
    TapWhenShown("BattleVictoryNormalWindowView/plainButton");
    driver.Until("BattleGameWindowView/fightButton", 10);
    driver.Wait(0.5);
    // The won battle leads to a new one, and with it comes one new offer. The battle window is
    // still on top, so the offer opened nothing over it.
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(windows.IsOnTop<BattleGameWindowController>());

    // The same round is played again with free videos switched on, and the count must stay where
    // it was.
    FreeVideos();
    Win();
    TapWhenShown("BattleVictoryNormalWindowView/plainButton");
    driver.Until("BattleGameWindowView/fightButton", 10);
    driver.Wait(0.5);
    EXPECT_EQ(offers, 1);
}

TEST(BoosterTerms, PickTheWordForEachCount) {
    // The counts sit at the edges of each group: 1 alone, 2 and 4 for few, 5 and 0 for many. The
    // first pair fixes the type, which the bare braces after it take on.
    for (const auto& [count, term] : {std::pair{1, "one"}, {2, "few"}, {4, "few"}, {5, "many"}, {0, "many"}}) {
        EXPECT_EQ(CountTerm(count, "one", "few", "many"), term) << count;
    }
}

class BattleWelcomeBack : public BattleWindows {
protected:
    colony::BattleWelcomeBackModel& Model() {
        return driver.Resolve<colony::EconomyModelContainer>().BattleWelcomeBackModel();
    }
    // The dearest upgrade's price is earned once per as many seconds as the multiplier says. With
    // a price of 100 and a multiplier of 50, an hour earns 100 * 3600 / 50 = 7200.
    SuperNumber Expected(double seconds) {
        return driver.Resolve<PlayerUpgradeProgressModel>().HighestPrice() * seconds / Model().Multiplier();
    }
};

TEST_F(BattleWelcomeBack, PaysTheSugarOfTheTimeAwayOnceAndOnlyOverTheBattleScreen) {
    OpenArena();
    driver.Away(3600);
    TapWhenShown("BattleWelcomeBackWindowView/adsButton");
    driver.UntilGone("BattleWelcomeBackWindowView", 10);
    // A tolerance of one sugar allows for rounding and for the moments that pass around the hour
    // away.
    EXPECT_NEAR(Sugar().SoftCurrency().ToDouble(), (Expected(3600) * Model().AdsMultiplier()).ToDouble(), 1);

    // Away during a fight, it waits for the battle screen: over the result its sugar would be lost.
    const SuperNumber before = Sugar().SoftCurrency();
    Fight();
    driver.Wait(0.5);
    // The time away falls into a running fight. The offer must be held back now and still come
    // after the victory window has closed.
    driver.Away(2 * 3600);
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("BattleWelcomeBackWindowView"));
    Win();
    TapWhenShown("BattleVictoryNormalWindowView/plainButton");
    driver.Until("BattleWelcomeBackWindowView/claim", 10);
    EXPECT_TRUE(driver.Resolve<WindowsController>().IsOpen<BattleGameWindowController>());
    // What the victory paid is taken now, before the welcome-back claim, so that it can be
    // subtracted from the final balance.
    const SuperNumber won = Sugar().SoftCurrency() - before;
    TapWhenShown("BattleWelcomeBackWindowView/plainButton");
    const Button& plain = driver.Visible("BattleWelcomeBackWindowView/plainButton").Get<Button>();
    plain.OnClick();
    driver.UntilGone("BattleWelcomeBackWindowView");
    // The time spent in the fight and its windows may count as well, so the tolerance is what ten
    // seconds earn.
    EXPECT_NEAR((Sugar().SoftCurrency() - before - won).ToDouble(), Expected(2 * 3600).ToDouble(),
                Expected(10).ToDouble());
    // The first offer was taken with a video and counts as accepted; the second was claimed
    // plainly and counts as skipped, though it paid.
    EXPECT_THAT(Popups("battle_welcome_back"), ElementsAre("show", "accept", "show", "skip"));
}

TEST_F(BattleWelcomeBack, TimeAwayFromTheOpenWindowAddsToItsOffer) {
    OpenArena();
    driver.Away(3000);
    driver.Until("BattleWelcomeBackWindowView/claim", 10);
    // The second absence begins with the window open. Both together make 5000 seconds, which is 1
    // hour, 23 minutes and 20 seconds, so the text must read 1h 23m.
    driver.Away(2000);
    driver.Wait(1);
    EXPECT_THAT(driver.TextOf("BattleWelcomeBackWindowView/awayText"), testing::HasSubstr("1h 23m"));
    TapWhenShown("BattleWelcomeBackWindowView/plainButton");
    driver.UntilGone("BattleWelcomeBackWindowView");
    EXPECT_NEAR(Sugar().SoftCurrency().ToDouble(), Expected(5000).ToDouble(), Expected(10).ToDouble());
}

TEST_F(BattleWelcomeBack, AStampThatAClockSetBackLeftAheadCountsFromTheStart) {
    // The saved stamp lies a day ahead of the clock. Counted from it, the time away would be
    // negative even after the two hours below.
    const DateTime ahead = driver.host.clock.now.AddSeconds(24 * 3600);
    GiveSave("BattleComeBackData",
             fmt::format(R"({{"SessionSavedTime": {}}})", core::DateTimeExtensions::ToTicks(ahead)));
    StartColony();
    // Two hours in the colony, with the battle behind: they are the battle's time away.
    driver.host.clock.now = driver.host.clock.now.AddSeconds(2 * 3600);
    TapWhenShown("MainScreenWindowView/battleModeButton");
    driver.Until("BattleWelcomeBackWindowView/claim", 10);
    // Two hours have passed since the game started, and that start is what the time must be
    // counted from.
    EXPECT_THAT(driver.TextOf("BattleWelcomeBackWindowView/awayText"), testing::HasSubstr("2h 0m"));
}

TEST_F(BattleWelcomeBack, PaysNoMoreThanItsCapForGemsAndBoughtTimeLengthensTheCap) {
    GiveSave("ResourceContainer", R"({"Gems": {"Value": 200, "NotationInt": 0}})");
    OpenArena();
    auto& resources = driver.Resolve<GameResourceProvider>();
    const double cap = Model().MaxTime();
    // Three hours more than the cap, so payment for the full time would clearly differ from
    // payment for the cap.
    driver.Away(cap + 3 * 3600);
    driver.Until("BattleWelcomeBackWindowView/claim", 10);
    EXPECT_TRUE(driver.Sees("BattleWelcomeBackWindowView/offer")) << "more time is for sale";
    TapWhenShown("BattleWelcomeBackWindowView/gemButton");
    driver.UntilGone("BattleWelcomeBackWindowView", 10);
    EXPECT_NEAR(Sugar().SoftCurrency().ToDouble(), (Expected(cap) * Model().GemMultiplier()).ToDouble(), 1);
    EXPECT_EQ(resources.GetResourceValue(ResourceType::gem), SuperNumber(200) - Model().Cost());

    // One bought hour moves the cap by 3600 seconds. The same absence as before is still longer,
    // so the new cap is what gets paid, and the offer of more time is gone.
    Model().AddMaxTime(3600);
    const SuperNumber before = Sugar().SoftCurrency();
    driver.Away(cap + 3 * 3600);
    driver.Until("BattleWelcomeBackWindowView/claim", 10);
    EXPECT_FALSE(driver.Sees("BattleWelcomeBackWindowView/offer")) << "bought already";
    TapWhenShown("BattleWelcomeBackWindowView/plainButton");
    driver.UntilGone("BattleWelcomeBackWindowView", 10);
    EXPECT_NEAR((Sugar().SoftCurrency() - before).ToDouble(), Expected(cap + 3600).ToDouble(), 1);
}

TEST_F(BattleWindows, TheCurrencyButtonsComeOnlyWithTheDevelopersTools) {
    OpenArena();
#ifdef FORMICARY_DEBUG_TOOLS
    // The tools exist only in builds with this symbol. One tap on each button gives 1000 sugar and
    // 100 gems to a player who had none; other builds must not show the buttons at all.
    TapWhenShown("CurrencyDebugService/softButton");
    TapWhenShown("CurrencyDebugService/gemButton");
    EXPECT_EQ(Sugar().SoftCurrency(), 1000);
    EXPECT_EQ(Held(ResourceType::gem), 100);
#else
    EXPECT_FALSE(driver.Sees("CurrencyDebugService"));
#endif
}

using LongBattleWindows = BattleWindows;

// The alias gives the long tests a suite name of their own with the same set-up, so they can be
// picked or left out by name.
TEST_F(LongBattleWindows, AStrongArmyBuysEachPowerUpWinsBeatsABossAndTakesItsTimeAway) {
    SetLevel(3);
    GiveSave("PlayerUpgradeProgressData",
             R"({"ant_power_level": 40, "ant_health_level": 40, "ant_count": {"ant-normal": 12}})");
    GiveSave("ResourceContainer", R"({"Gems": {"Value": 200, "NotationInt": 0}})");
    driver.Start();
    // The script does the playing, from the colony to quitting the game. The checks after it first
    // read the analytics and then a freshly started game.
    Play(driver.host.files.Read(Path(SOURCE_FOLDER) / "tools/drive/scripts/battle_windows.txt"));
    for (const char* popup : {"get_extra_ants", "get_x2_strength", "free_sugar", "battle_winresult"})
        EXPECT_THAT(Popups(popup), testing::Contains("accept")) << popup;
    EXPECT_THAT(Popups("battle_welcome_back"), ElementsAre("show", "skip"));
    // The script has quit the game, which saved.
    driver.Start();
    // The models are read only once the screens are loaded and the loading scene has gone, with up
    // to 30 seconds for it.
    driver.Until([&] { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading"); }, 30);
    EXPECT_EQ(Level().Level(), 5) << "past the boss";
    // The script wins two battles, levels 3 and 4, and each has used up one charge of the strength
    // bought for gems.
    EXPECT_EQ(Boosters().AntStrengthModel().BattleCount(), Boosters().AntStrengthModel().GemReward() - 2);
    EXPECT_GT(Held(ResourceType::gem), 200 - 40) << "the boss paid gems";
}

TEST_F(LongBattleWindows, AGemShortfallInAVictoryGoesThroughTheMiniShopAndBack) {
    SetLevel(3);
    GiveSave("PlayerUpgradeProgressData",
             R"({"ant_power_level": 40, "ant_health_level": 40, "ant_count": {"ant-normal": 12}})");
    // With no gems at all, the tap on the gem claim has to go through the mini-shop.
    GiveSave("ResourceContainer", R"({"Gems": {"Value": 0, "NotationInt": 0}})");
    driver.Start();
    Play(driver.host.files.Read(Path(SOURCE_FOLDER) / "tools/drive/scripts/battle_shortfall.txt"));
    EXPECT_THAT(Popups("battle_winresult"), ElementsAre("show", "accept"))
        << "a return from the mini-shop is no opening";
    driver.Start();
    driver.Until([&] { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading"); }, 30);
    EXPECT_EQ(Level().Level(), 4);
    EXPECT_GT(Sugar().SoftCurrency(), 0);
    // With no gems, the mini-shop's first offer is the smallest pack that covers the claim, which then took its price.
    const int cost = BattleGameConstants::NORMAL_GEMS_FOR_MULTIPLY_REWARD;
    const shop::BaseProduct* pack = driver.Resolve<shop::PopupProvider>().ChoosePacks(cost).first;
    ASSERT_NE(pack, nullptr);
    // The balance must be the pack's gems less the claim's price: a pack of 80 would leave 50
    // after a price of 30. This shows that the claim was charged once.
    EXPECT_EQ(Held(ResourceType::gem), SuperNumber(static_cast<float>(pack->Count()) - cost));
}

TEST_F(LongBattleWindows, AWeakArmyIsRevivedOnceAndTakesItsLoss) {
    SetLevel(14);
    driver.Start();
    Play(driver.host.files.Read(Path(SOURCE_FOLDER) / "tools/drive/scripts/battle_revive.txt"));
    EXPECT_THAT(Popups("battle_revive"), ElementsAre("show", "accept"));
    EXPECT_THAT(Popups("battle_loseresult"), ElementsAre("show", "accept"));
    // Two fights are lost, one before the revive and one after it, but the failure is reported a
    // single time.
    EXPECT_EQ(Sent("game_fail_battle"), 1);
    driver.Start();
    driver.Until([&] { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading"); }, 30);
    // The loss pays sugar and leaves the level as it was, and both have outlived the restart.
    EXPECT_EQ(Level().Level(), 14);
    EXPECT_GT(Sugar().SoftCurrency(), 0);
}

}  // namespace
}  // namespace tests
