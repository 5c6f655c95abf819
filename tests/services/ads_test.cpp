/*
 * Drives rewarded videos, interstitials and the banner through a running game, tapping placeholder
 * ads as a player would. Requests go to the ad services, and the outcome is read from the returned
 * result, the reported errors, the recorded events or the saved data. The fixture serves the ad
 * rules and starts the game but leaves the ad SDK off, so a test has to start it before an ad can
 * show.
 */
#include "core/saves/data_container.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_service.h"
#include "services/ads/banner_show_controller.h"
#include "services/ads/custom_ads_service.h"
#include "services/analytics/analytics_interfaces.h"
#include "services_test.h"

namespace tests {

namespace {

class Ads : public ServicesTest {
protected:
    void SetUp() override {
        // The tests lean on these numbers: waits of 60 and 61 seconds clear the timeout of 60,
        // Away(100) reaches the minimum time, and 2 makes the offer due after the second
        // interstitial but not after the third.
        ServeConfig(R"({"ad_inter_enabled": true, "ad_banner_enabled": true, "ad_upgrade_inter_enabled": false,
            "ad_inter_timeout": 60, "ad_reward_timeout": 30, "ad_interstitial_mintime": 100, "show_no_ads_after_every_inter": 2})");
        driver.Start();
        driver.Wait(0.2);
        Get<IAnalyticsService>().ShareData(true);
    }
    void StartSdk() { Get<IAdsAdapter>().Initialize(); }
    bool Interstitial(const std::string& placement) {
        auto show = Get<CustomAdsService>().ShowInterstitialAsync(placement);
        driver.Step();
        // A refused interstitial is done within one step and leaves no button to tap; one that
        // opened stays pending until continue is tapped.
        if (!show.IsDone()) driver.Tap("PlaceholderAds/continueButton");
        return show.Result();
    }
};

TEST_F(Ads, AVideoStopsPlayAndPaysOnlyWhenItIsWatchedToTheEnd) {
    auto& ads = Get<CustomAdsService>();
    EXPECT_FALSE(ads.ShowRewardedAsync("level_up").Result());
    EXPECT_THAT(TakeErrors(), ElementsAre("1 : No ad is ready"));
    StartSdk();
    EXPECT_FALSE(ads.ShowRewardedAsync("unlisted").Result());

    std::vector<bool> activity;
    const auto listening = ads.OnAdsActive.Subscribe([&](bool active) { activity.push_back(active); });
    auto abandoned = ads.ShowRewardedAsync("level_up");
    const double stoppedAt = Game().time.now;
    driver.Wait(2.5);
    // A second request while a video is open is refused at once, and game time stands still
    // through the 2.5 seconds waited.
    EXPECT_FALSE(ads.ShowRewardedAsync("level_up").Result());
    EXPECT_EQ(Game().time.now, stoppedAt);
    driver.Tap("PlaceholderAds/closeButton");
    EXPECT_FALSE(abandoned.Result());

    auto watched = ads.ShowRewardedAsync("level_up");
    driver.Wait(3.1);
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(Game().time.scale, 1);
    EXPECT_THAT(activity, ElementsAre(true, false, true, false));
    EXPECT_THAT(sdks.Events(),
                ElementsAre("ad_rewarded_fail", "ad_rewarded_start", "ad_rewarded_start", "ad_rewarded_show"));
    EXPECT_FALSE(Interstitial("welcome_back"));
}

TEST_F(Ads, InterstitialsFollowTheRulesAndCountTowardsTheOffer) {
    StartSdk();
    auto& available = Get<AdsAvailableService>();
    EXPECT_TRUE(available.IsInterstitialAvailable("welcome_back"));
    driver.host.device.online = false;
    EXPECT_FALSE(available.IsInterstitialAvailable("welcome_back"));
    driver.host.device.online = true;
    EXPECT_FALSE(Interstitial("level_up"));
    EXPECT_TRUE(Interstitial("welcome_back"));
    EXPECT_FALSE(Interstitial("welcome_back"));
    // 100 seconds clear the timeout, so the two refusals that follow come from the placements, as
    // battle_winresult passing right after them shows.
    driver.Away(100);
    EXPECT_FALSE(Interstitial("upgrade_button"));
    EXPECT_FALSE(Interstitial("unlisted"));
    EXPECT_TRUE(Interstitial("battle_winresult"));
    EXPECT_TRUE(Get<CustomAdsService>().CanShowNoAdsPopup());
    driver.Away(60);
    EXPECT_TRUE(Interstitial("level_up"));
    EXPECT_FALSE(Get<CustomAdsService>().CanShowNoAdsPopup());
}

TEST_F(Ads, AClockSetBackOrANewTimeZoneHoldsNoTimeoutBack) {
    StartSdk();
    driver.Away(100);
    EXPECT_TRUE(Interstitial("level_up"));
    driver.Away(-24 * 3600);
    driver.host.clock.offsetSeconds = -3 * 3600;
    // By the wall clock the last ad now lies almost a day ahead: -86400 + 61 seconds is far below
    // 60. The 61 seconds waited have to count by themselves.
    driver.Wait(61);
    EXPECT_TRUE(Interstitial("level_up"));
    // Nor does forward again to the true time let one through sooner.
    driver.Away(24 * 3600);
    EXPECT_FALSE(Interstitial("level_up"));
}

TEST_F(Ads, WhatIsBoughtSurvivesAKill) {
    Get<CustomAdsService>().SwitchOffAds();
    Get<CustomAdsService>().SetRewardFree();
    // Nothing here saves before this new start, so both purchases must have been stored by the
    // calls themselves.
    driver.Start();
    StartSdk();
    EXPECT_FALSE(Interstitial("welcome_back"));
    EXPECT_TRUE(Get<CustomAdsService>().ShowRewardedAsync("unlisted").Result());
}

TEST_F(Ads, TheBannerWaitsForTheColonyRetriesAndGoesForGoodWithNoAds) {
    const AdsData& saved = Get<DataContainer>().GetData<AdsData>();
    Game().scenes.Project().Root().CreateChild("banner").AddComponent<BannerShowController>();
    colony.ants = 5;
    driver.Wait(6);  // The load fails: the SDK is not running.
    StartSdk();
    colony.ants = 4;
    driver.Wait(6);
    EXPECT_FALSE(driver.Sees("PlaceholderAds/strip"));
    colony.ants = 5;
    driver.Until("PlaceholderAds/strip");
    EXPECT_EQ(saved.BannerSize, BannerHeight(Game().screen));

    Get<CustomAdsService>().SwitchOffAds();
    // Stands for a load that was under way when ads were switched off: it must not bring the strip
    // back or store a height again.
    Get<IAdSdk>().OnBannerLoaded();
    EXPECT_FALSE(driver.Sees("PlaceholderAds/strip"));
    EXPECT_EQ(saved.BannerSize, 0);

    EXPECT_EQ(BannerHeight({.size = {1080, 2340}, .dpi = 420}), 131);
    EXPECT_EQ(BannerHeight({.size = {720, 1280}, .dpi = 320}), 133);
}

}  // namespace

}  // namespace tests
