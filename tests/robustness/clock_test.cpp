#include "battle/powerups/battle_booster_models.h"
#include "boosters/skins/skins_data.h"
#include "boosters/skins/skins_model.h"
#include "boosters/wheel/wheel_window_model.h"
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
        std::function<double()> left;
        double length = 0;
    };

    DateTime Now() { return driver.host.clock.now; }
    DateTime LocalNow() { return Now().ToLocal(driver.host.clock.offsetSeconds); }

    /// Every record, with its times `ahead` of now.
    void GiveTimesAhead(double ahead) {
        const DateTime utc = Now().AddSeconds(ahead);
        const std::string iso = utc.ToIso8601();
        const std::string local = utc.ToLocal(driver.host.clock.offsetSeconds).ToIso8601();
        const std::int64_t ticks = DateTimeExtensions::ToTicks(utc);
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
        ReadJson(R"({"offerCooldown": 3600})", driver.Resolve<battle::BattleFreeUpgradeBooster>());
    }

    /// Reads the times that the game reads only when asked: the skins window's lock at its opening, the free
    /// upgrade's cooldown and the rewarded stage's wait when they are shown.
    void Read() {
        TapWhenShown("MainScreenWindowView/skinButton");
        driver.Until("SkinsWindowView/modelView");
        TapWhenShown("SkinsWindowView/bottomBar/colonyButton");
        driver.Until("MainScreenWindowView/skinButton");
        auto& freeUpgrade = driver.Resolve<battle::BattleFreeUpgradeBooster>();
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
        const double discount = Record<DiscountData>().IsActivated ? duration : interval;
        return {
            {"GemsForAdsData.PreviousGetTime",
             [&] { return ladder.Timers()[0] - ladder.SecondsSince(ladder.Data().PreviousGetTime); },
             static_cast<double>(ladder.Timers()[0])},
            {"GemsForAdsData.StartTime",
             [&] { return ladder.ResetTime() - ladder.SecondsSince(ladder.Data().StartTime); },
             static_cast<double>(ladder.ResetTime())},
            {"SkinsData.TimerTime",
             [&] {
                 const std::int64_t start = Record<SkinsData>().TimerTime.value_or(0);
                 return skins.AdsTimerTime() - (Now() - DateTimeExtensions::FromTicks(start));
             },
             static_cast<double>(skins.AdsTimerTime())},
            {"BattleFreeUpgradeBoosterData.LastActivation",
             [&] { return Record<battle::BattleFreeUpgradeBoosterData>().LastActivation.AddSeconds(Hour) - Now(); },
             Hour},
            {"DiscountData.LastDiscountTime and NextDiscountTime",
             [&, duration] {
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

    void ExpectNoWaitLongerThanItsOwn(std::string_view when) {
        Read();
        for (const Wait& wait : Waits()) EXPECT_LE(wait.left(), wait.length + 1) << wait.name << ", " << when;
    }
};

TEST_F(StoredTimes, NoWaitOutlastsItsOwnLengthWhenTheClockIsSetBack) {
    for (const double ahead : {Day, Year}) {
        SCOPED_TRACE(fmt::format("saved {} days ahead", ahead / Day));
        GiveTimesAhead(ahead);
        Start();
        const SuperNumber gems = Held(ResourceType::gem);
        ExpectNoWaitLongerThanItsOwn("at the start");
        EXPECT_TRUE(driver.Resolve<StarterPackModel>().IsSelected());

        driver.host.clock.now = Now().AddSeconds(-Day);
        driver.Step();
        ExpectNoWaitLongerThanItsOwn("after the clock was set back in play");

        // What was brought back was saved so.
        driver.Quit();
        Start();
        ExpectNoWaitLongerThanItsOwn("after a restart");
        // Nothing was paid for a wait that was cut short.
        EXPECT_EQ(Held(ResourceType::gem), gems);
        EXPECT_EQ(driver.Resolve<boosters::WheelWindowModel>().Spins(), 0);
        driver.Quit();
    }
}

}  // namespace
}  // namespace tests
