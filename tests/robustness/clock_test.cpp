/*
 * Sets the device clock back, forward and to other time zones, and checks that the game's waits
 * neither grow, end early nor pay out because of it. A test writes save records before a start,
 * with times either ahead of now or in the middle of a wait, and then plays. Waits() turns the
 * live records into seconds left, which are compared with the full length of the wait or with an
 * earlier reading from Left(). Two clocks are in play: the device's, which the tests move, and the
 * game's own, which the waits are measured against. Read() has to come before measuring, because
 * some times are only looked at when they are asked for.
 */
#include "battle/powerups/battle_booster_models.h"
#include "boosters/skins/skins_data.h"
#include "boosters/skins/skins_model.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "core/flow/game_clock.h"
#include "core/util/extensions.h"
#include "services/remote_config/game_remote_config.h"
#include "shop/offers/offer_models.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/sale_manager.h"
#include "shop/window/gems_for_ads.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

using namespace shop;
using boosters::SkinsData;
using core::DateTimeExtensions;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;
constexpr double Year = 365 * Day;

/// Every time that a save keeps and the game compares with the wall clock, beside the wait it stands for.
class StoredTimes : public ScreensTest {
protected:
    /// What is left of a wait as the game counts it, and how long the wait is.
    struct Wait {
        std::string name;
        // Worked out at each call from the live record, so it belongs to the running game: after a
        // quit and a start, build the list again with Waits().
        std::function<double()> left;
        double length = 0;
    };

    /// The game's time, which every wait reads, of a running game.
    DateTime Now() { return driver.Resolve<core::GameClock>().UtcNow(); }
    // The discount and rewarded stage records hold local times, so their waits are measured
    // against this form of the game's time.
    DateTime LocalNow() { return Now().ToLocal(driver.host.clock.offsetSeconds); }
    /// The device's, for saves written before a start.
    DateTime DeviceNow() { return driver.host.clock.now; }

    /// Every record, with its times `ahead` of now.
    void GiveTimesAhead(double ahead) {
        // The same moment is written in three forms, as each record needs it: ticks, ISO text in
        // UTC, and ISO text in local time.
        const DateTime utc = DeviceNow().AddSeconds(ahead);
        const std::string iso = utc.ToIso8601();
        const std::string local = utc.ToLocal(driver.host.clock.offsetSeconds).ToIso8601();
        const std::int64_t ticks = DateTimeExtensions::ToTicks(utc);
        // Doubled braces are literal ones for fmt, and {0} puts the same argument in both fields.
        GiveSave("GemsForAdsData", fmt::format(R"({{"Step": 1, "StartTime": {0}, "PreviousGetTime": {0}}})", ticks));
        // Three draws for videos start a lock, dated at the newest.
        GiveSave("SkinsData", fmt::format(R"({{"AdsSavedTime": [{0}, {0}, {0}]}})", ticks));
        GiveSave("BattleFreeUpgradeBoosterData", fmt::format(R"({{"LastActivation": "{}"}})", iso));
        GiveSave("DiscountData", fmt::format(R"({{"LastDiscountTime": "{0}", "NextDiscountTime": "{0}",
                                                   "IsActivated": true}})",
                                             local));
        GiveSave("StarterPackData", fmt::format(R"({{"IsTutorComplete": true, "IsSelected": true,
                                                     "FinishOfferTime": "{0}", "FinishCooldownTime": "{0}"}})",
                                                iso));
        GiveSave("SaleOfferData",
                 fmt::format(R"({{"FinishOfferTime": "2026-01-01T00:00:00Z", "FinishCooldownTime": "{}"}})", iso));
        GiveSave("RewardedData", fmt::format(R"({{"StageIndex": 1, "StartTime": "{}"}})", local));
        GiveSave("WheelSaveData", fmt::format(R"({{"IsTutorComplete": true, "Spins": 0, "IsFreeCooldown": true,
                                                   "FinishCooldownTime": "{}"}})",
                                              iso));
    }

    void Start() {
        StartColony();
        UntilLoaded();
        // Sets the booster's cooldown to the 3600 seconds that Waits() assumes for it. It is
        // repeated at each start, since it changes the object of the running game and not a save.
        ReadJson(R"({"offerCooldown": 3600})", driver.Resolve<battle::BattleFreeUpgradeBooster>());
    }

    /// Reads the times that the game reads only when asked: the skins window's lock at its opening, the free
    /// upgrade's cooldown and the rewarded stage's wait when they are shown.
    void Read() {
        TapWhenShown("MainScreenWindowView/skinButton");
        driver.Until("SkinsWindowView/modelView");
        // Goes back to the main screen, where the skins button is, so that Read() can be called
        // again.
        TapWhenShown("SkinsWindowView/bottomBar/colonyButton");
        driver.Until("MainScreenWindowView/skinButton");
        auto& freeUpgrade = driver.Resolve<battle::BattleFreeUpgradeBooster>();
        // The record is loaded again, and the readiness and the stage timer are then asked for
        // without using the answers: the asking is what makes the game look at the stored times.
        freeUpgrade.Load(driver.Resolve<DataContainer>());
        freeUpgrade.IsReady();
        driver.Resolve<RewardedStageManager>().GetStageTimer();
    }

    std::vector<Wait> Waits() {
        const auto& ladder = driver.Resolve<GemsForAdsModel>();
        const auto& skins = driver.Resolve<boosters::SkinsModel>();
        const RewardedStageManager& stages = driver.Resolve<RewardedStageManager>();
        const double interval = SaleManager::ParseTimeOfDay(Remote().freeRewardPackInterval, 0);
        const double duration = SaleManager::ParseTimeOfDay(Remote().freeRewardPackDuration, 0);
        // The discount record stands for two waits. While the discount is active its duration
        // counts, otherwise the interval until the next one, so the length is chosen by the state
        // at the time of the call.
        const double discount = Record<DiscountData>().IsActivated ? duration : interval;
        // The lambdas outlive this method. The models are held through references, so capturing
        // them by reference reaches the models themselves, but duration is a local value and has
        // to be copied.
        return {
            {"GemsForAdsData.PreviousGetTime",
             [&] { return ladder.Timers()[0] - ladder.SecondsSince(ladder.Data().PreviousGetTime); },
             static_cast<double>(ladder.Timers()[0])},
            {"GemsForAdsData.StartTime",
             [&] { return ladder.ResetTime() - ladder.SecondsSince(ladder.Data().StartTime); },
             static_cast<double>(ladder.ResetTime())},
            {"SkinsData.TimerTime",
             [&] {
                 // Without a timer the start counts as tick 0, which makes the time left far below
                 // zero: a wait that is over, not a running one.
                 const std::int64_t start = Record<SkinsData>().TimerTime.value_or(0);
                 return skins.AdsTimerTime() - (Now() - DateTimeExtensions::FromTicks(start));
             },
             static_cast<double>(skins.AdsTimerTime())},
            {"BattleFreeUpgradeBoosterData.LastActivation",
             [&] { return Record<battle::BattleFreeUpgradeBoosterData>().LastActivation.AddSeconds(Hour) - Now(); },
             Hour},
            {"DiscountData.LastDiscountTime and NextDiscountTime",
             [&, duration] {
                 // An active sale runs from its start for the duration, so one begun 300 seconds
                 // ago has the duration less 300 left. An inactive one counts down to the next
                 // date.
                 const DiscountData& sale = Record<DiscountData>();
                 return sale.IsActivated ? sale.LastDiscountTime.AddSeconds(duration) - LocalNow()
                                         : sale.NextDiscountTime - LocalNow();
             },
             discount},
            {"StarterPackData.FinishOfferTime",
             [&] { return driver.Resolve<StarterPackModel>().Save().FinishOfferTime - Now(); }, 4 * Hour},
            {"StarterPackData.FinishCooldownTime",
             [&] { return driver.Resolve<StarterPackModel>().Save().FinishCooldownTime - Now(); }, 10 * Hour},
            {"SaleOfferData.FinishCooldownTime",
             [&] { return driver.Resolve<SaleOfferModel>().Save().FinishCooldownTime - Now(); }, 10 * Hour},
            {"RewardedData.StartTime",
             [&] { return stages.CurrentStage().cooldownTimer - (LocalNow() - Record<RewardedData>().StartTime); },
             stages.CurrentStage().cooldownTimer},
            {"WheelSaveData.FinishCooldownTime",
             [&] { return Record<boosters::WheelSaveData>().FinishCooldownTime - Now(); }, 4 * Hour},
        };
    }

    /// Every record in the middle of its wait, and the shop's offers cooling down.
    void GiveRunningWaits() {
        const DateTime now = DeviceNow();
        // All three helpers take seconds into the past, so a negative argument gives a time ahead:
        // iso(-4 * Hour) lies four hours in the future.
        const auto ticks = [&](double ago) { return DateTimeExtensions::ToTicks(now.AddSeconds(-ago)); };
        const auto iso = [&](double ago) { return now.AddSeconds(-ago).ToIso8601(); };
        const auto local = [&](double ago) {
            return now.AddSeconds(-ago).ToLocal(driver.host.clock.offsetSeconds).ToIso8601();
        };
        GiveSave("GemsForAdsData",
                 fmt::format(R"({{"Step": 1, "StartTime": {}, "PreviousGetTime": {}}})", ticks(Hour), ticks(60)));
        // Gives the lock's start directly, 60 seconds ago, whereas GiveTimesAhead() gives three
        // draws from which the game has to start it.
        GiveSave("SkinsData", fmt::format(R"({{"TimerTime": {}}})", ticks(60)));
        // Activated 600 seconds ago with a cooldown of 3600, so 3000 are left.
        GiveSave("BattleFreeUpgradeBoosterData", fmt::format(R"({{"LastActivation": "{}"}})", iso(600)));
        GiveSave("DiscountData", fmt::format(R"({{"LastDiscountTime": "{}", "NextDiscountTime": "{}",
                                                   "IsActivated": true}})",
                                             local(300), local(-2 * Hour)));
        // The offer ended six hours ago, so its own wait is already negative, and four of the ten
        // hours of cooldown are left.
        GiveSave("StarterPackData", fmt::format(R"({{"IsTutorComplete": true, "FinishOfferTime": "{}",
                                                     "FinishCooldownTime": "{}"}})",
                                                iso(6 * Hour), iso(-4 * Hour)));
        GiveSave("SaleOfferData", fmt::format(R"({{"FinishOfferTime": "{}", "FinishCooldownTime": "{}"}})",
                                              iso(6 * Hour), iso(-5 * Hour)));
        GiveSave("RewardedData", fmt::format(R"({{"StageIndex": 1, "StartTime": "{}"}})", local(600)));
        // Three of the wheel's four hours are left, and there are no spins. Later checks rely on
        // both numbers.
        GiveSave("WheelSaveData", fmt::format(R"({{"IsTutorComplete": true, "Spins": 0, "IsFreeCooldown": true,
                                                   "FinishCooldownTime": "{}"}})",
                                              iso(-3 * Hour)));
    }

    /// What is left of each wait.
    std::map<std::string, double> Left() {
        // Has to come first, or some waits would be measured from times that the game has not
        // looked at yet.
        Read();
        std::map<std::string, double> left;
        for (const Wait& wait : Waits()) left[wait.name] = wait.left();
        return left;
    }

    /// Each wait has gone on by `played` seconds, give or take the frames that reading them takes.
    void ExpectWaitsWentOnBy(const std::map<std::string, double>& before, double played) {
        // For a wait of 10800 seconds and 3 played, what is left must lie between 10767 and 10798.
        // The wider room below is for the time that Read() spends walking through the windows; the
        // single second above is the most by which a wait may lag.
        for (const auto& [name, left] : Left()) {
            EXPECT_LE(left, before.at(name) - played + 1) << name;
            EXPECT_GE(left, before.at(name) - played - 30) << name;
        }
    }

    void ExpectNoWaitLongerThanItsOwn(std::string_view when) {
        // Only the upper bound is checked, with a second of tolerance. A wait that is already over
        // has a negative rest and passes.
        Read();
        for (const Wait& wait : Waits()) EXPECT_LE(wait.left(), wait.length + 1) << wait.name << ", " << when;
    }
};

TEST_F(StoredTimes, NoWaitOutlastsItsOwnLengthWhenTheClockIsSetBack) {
    for (const double ahead : {Day, Year}) {
        SCOPED_TRACE(fmt::format("saved {} days ahead", ahead / Day));
        // Written before the start in each round, so the second round replaces the records that
        // the first one left.
        GiveTimesAhead(ahead);
        Start();
        const SuperNumber gems = Held(ResourceType::gem);
        ExpectNoWaitLongerThanItsOwn("at the start");
        EXPECT_TRUE(driver.Resolve<StarterPackModel>().IsSelected());

        // Sets the device a day behind the game's own time while the game is open, and the single
        // step gives it a frame to notice.
        driver.host.clock.now = Now().AddSeconds(-Day);
        driver.Step();
        ExpectNoWaitLongerThanItsOwn("after the clock was set back in play");

        // What was brought back was saved so.
        driver.Quit();
        Start();
        ExpectNoWaitLongerThanItsOwn("after a restart");
        // Nothing was paid for a wait that was cut short.
        EXPECT_EQ(Held(ResourceType::gem), gems);
        // The record was given without spins, so any spin here would come from a cooldown wrongly
        // taken as finished.
        EXPECT_EQ(driver.Resolve<boosters::WheelWindowModel>().Spins(), 0);
        driver.Quit();
    }
}

TEST_F(StoredTimes, AClockSetBackAndForwardAgainEndsNoWaitAndPaysNothing) {
    GiveRunningWaits();
    Start();
    const SuperNumber gems = Held(ResourceType::gem);
    const std::map<std::string, double> before = Left();
    // Makes sure that the wheel really is in the middle of its wait; a cooldown already over would
    // make the later checks on spins meaningless.
    ASSERT_GT(before.at("WheelSaveData.FinishCooldownTime"), 2 * Hour);

    driver.Away(-Day);
    driver.Wait(3);
    // The jump back counts for nothing: of all that happened, only the 3 seconds waited may come
    // off.
    ExpectWaitsWentOnBy(before, 3);
    driver.Away(Day);
    // Going forward again only returns to the time already reached, so the day must not count as
    // played. The first reading stays the baseline throughout, so all the later readings and the
    // restart share the same 30 seconds of slack.
    ExpectWaitsWentOnBy(before, 3);

    // The same across a quit, with the clock set back while the game was closed.
    driver.Away(-Day);
    driver.Quit();
    Start();
    driver.Away(Day);
    ExpectWaitsWentOnBy(before, 3);
    EXPECT_EQ(Held(ResourceType::gem), gems);
    EXPECT_EQ(driver.Resolve<boosters::WheelWindowModel>().Spins(), 0);
    EXPECT_TRUE(Record<DiscountData>().IsActivated);
    // Time that the clock only regained must not show up as an absence to be welcomed back from.
    EXPECT_LT(driver.Resolve<colony::WelcomeBackController>().SecondsAway(), 60);

    // A clock set forward pays, as the time has passed.
    driver.Away(4 * Hour);
    driver.Wait(1);
    // Four hours forward exceed the three or less that were left, so this time the cooldown ends
    // and gives exactly one spin.
    EXPECT_EQ(driver.Resolve<boosters::WheelWindowModel>().Spins(), 1);
}

TEST_F(StoredTimes, ANewTimeZoneOrDaylightSavingTimeMovesNoWait) {
    // Set before the records are written, so that their local times carry this offset and the
    // later ones differ from it.
    driver.host.clock.offsetSeconds = 2 * 3600;
    GiveRunningWaits();
    Start();
    const std::map<std::string, double> before = Left();
    // The first offset is one hour less, like the end of daylight saving time, and the second a
    // distant zone to the west.
    for (const int offset : {3600, -5 * 3600}) {
        SCOPED_TRACE(offset);
        driver.host.clock.offsetSeconds = offset;
        // No time passes, so a wait that moves can only have moved because of the offset. The
        // check is then repeated after a restart, where the records are read from the save.
        driver.Away(0);
        ExpectWaitsWentOnBy(before, 0);
        driver.Quit();
        Start();
        ExpectWaitsWentOnBy(before, 0);
    }
    // What is written anew keeps the local form, with its offset.
    driver.Resolve<RewardedStageManager>().NextStage();
    // The loop ended at five hours behind UTC, so that is the offset a newly written time has to
    // carry.
    EXPECT_THAT(Record<RewardedData>().StartTime.ToIso8601(), testing::EndsWith("-05:00"));
}

/// The clock's own record, kept or lost.
class GameClockRecord : public StoredTimes {};

TEST_F(GameClockRecord, KeepsTheLatestTimeToldAcrossAQuitAndALostOneStartsFromTheDeviceClock) {
    Start();
    driver.Wait(2);
    const DateTime latest = Now();
    driver.Quit();

    driver.host.clock.now = latest.AddSeconds(-Day);
    Start();
    // The device is a day behind, yet the game goes on from the latest time it had told. The bound
    // of 30 seconds below covers the start itself.
    EXPECT_GE(Now(), latest);
    EXPECT_LT(Now() - latest, 30);
    driver.Quit();

    // A damaged record, or none, as before the game kept one: the device's clock, and the old clamps.
    for (const std::string_view text : {"{\"LatestTime\": \"yesterday\"}", "\x01\x02", ""}) {
        SCOPED_TRACE(text);
        GiveTimesAhead(Day);
        GiveSave("GameClockData", text);
        driver.host.files.CreateFolders(data.path / "BackUps");
        // The backup gets the same text, so that no good copy is left from which the record could
        // be restored.
        driver.host.files.Write(data.path / "BackUps" / "GameClockData.sav", text);
        Start();
        // With its record lost, the game's clock can only follow the device's, so the two agree
        // within a second. The other records are still a day ahead, and their waits must be cut to
        // their own lengths without its help.
        EXPECT_NEAR(Now() - DeviceNow(), 0, 1);
        ExpectNoWaitLongerThanItsOwn("with the clock's record lost");
        driver.Quit();
        // Errors logged during this round are taken here, so that they do not carry over into the
        // next one.
        TakeErrors();
    }
}

}  // namespace
}  // namespace tests
