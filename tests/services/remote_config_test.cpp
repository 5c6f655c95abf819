/*
 * The tests run the game over a loopback server that stands in for the remote configuration
 * address, and check which values reach the typed config objects, which are refused and what a
 * later run still knows. Answers are typically served before driver.Start(), because the start
 * sends the first fetches; Wait then lets them finish. Restart begins another run on the same host
 * and data, which shows what was stored.
 */
#include <sys/stat.h>

#include "services/remote_config/game_remote_config.h"
#include "services/remote_config/location_remote_config.h"
#include "services/remote_config/providers.h"
#include "services_test.h"

namespace tests {

namespace {

using RemoteConfig = ServicesTest;

TEST_F(RemoteConfig, WithNoAddressTheAuthoredValuesStandInSilence) {
    driver.Start();
    driver.Wait(20);
    EXPECT_TRUE(Get<GameRemoteConfig>().RewardedPlacements.HasPlacement("level_up"));
    EXPECT_FALSE(Get<GameRemoteConfig>().interEnabled);
    EXPECT_EQ(driver.host.log.Count("remote"), 0);
}

TEST_F(RemoteConfig, ValuesApplyAfterOneFetchForEachObjectAndAreKeptForTheNextRun) {
    // Booleans and numbers may arrive as text, and objects as JSON inside a string. 2147483647 is
    // the largest int and has to come through exactly; a detour through float would make it
    // 2147483648.
    ServeConfig(R"({"ad_inter_enabled": "true", "element_completed_gems": "1.5", "ad_inter_timeout": 2147483647,
        "ad_rewarded_placements": "{\"value\": []}", "Location_Indexes": "{\"value\": [4, 2]}"})");
    driver.Start();
    std::vector<bool> updates;
    const auto listening = Get<GameRemoteConfig>().OnUpdated.Subscribe([&](bool server) { updates.push_back(server); });
    // Constructing the object again before any time has passed must add neither a fetch nor a
    // second update: the handler runs once and the requests stay at 3, one for each config object.
    Get<GameRemoteConfig>().Construct(Get<RemoteConfigSource>());
    driver.Wait(1);
    EXPECT_THAT(updates, ElementsAre(true));
    EXPECT_EQ(server.Requests("/config"), 3);

    driver.host.device.online = false;
    driver.Restart();
    const auto& config = Get<GameRemoteConfig>();
    EXPECT_TRUE(config.interEnabled);
    EXPECT_EQ(config.elementCompletedGems, 1.5f);
    EXPECT_EQ(config.interTimeoutAfterInter, 2147483647);
    EXPECT_THAT(config.RewardedPlacements.value, IsEmpty());
    // The indexes follow the order of LocationIds(): Forest takes 4 and Picnic takes 2. Beach lies
    // past the end of the list and Moon is no location at all, so both give 0.
    for (const auto& [id, index] : {std::pair("Picnic", 2), {"Beach", 0}, {"Moon", 0}}) {
        EXPECT_EQ(Get<LocationRemoteConfig>().GetLocationIndex(id), index) << id;
    }
}

TEST_F(RemoteConfig, ABadValueIsLoggedWithItsKeyAndThePreviousOneStays) {
    // The answer is refused key by key, so the good ad_inter_timeout of 9 still applies among the
    // bad ones. 4294967301 is 2^32 + 5 and -2147483649 is -2^31 - 1, each just outside what an int
    // holds.
    ServeConfig(R"({"tutorial_enabled": 0, "element_completed_gems": "NaN", "element_completed_multiplier": 1e300,
        "instagram_ant_count": [1], "minimal_app_version": 9.1, "ad_rewarded_placements": "{", "ad_inter_timeout": 9,
        "ad_reward_timeout": 4294967301, "show_no_ads_after_every_inter": -2147483649})");
    driver.Start();
    driver.Wait(1);
    const auto& config = Get<GameRemoteConfig>();
    EXPECT_TRUE(config.isTutorEnabled);
    EXPECT_EQ(config.elementCompletedGems, 5);
    EXPECT_EQ(config.elementCompletedMultiplier, 10);
    EXPECT_TRUE(config.RewardedPlacements.HasPlacement("level_up"));
    EXPECT_EQ(config.interTimeoutAfterInter, 9);
    // Out of the range of their fields: they would wrap to 5 and to 2147483647.
    EXPECT_EQ(config.interTimeoutAfterReward, 90);
    EXPECT_EQ(config.showNoAdsAfterEveryInter, 3);
    for (const char* key : {"tutorial_enabled", "element_completed_gems", "instagram_ant_count", "minimal_app_version",
                            "ad_rewarded_placements", "ad_reward_timeout", "show_no_ads_after_every_inter"}) {
        EXPECT_EQ(driver.host.log.Count(key), 1) << key;
    }
}

TEST_F(RemoteConfig, JunkUsesUpTheAttemptsAndAnOfflineWaitCountsAsOne) {
    ServeConfig("[1, 2]");
    driver.Start();
    driver.Wait(1);
    // A list is valid JSON but no set of values, so each of the 3 objects spends 4 attempts on it.
    EXPECT_EQ(server.Requests("/config"), 3 * 4);

    driver.host.device.online = false;
    driver.Restart();
    driver.host.device.online = true;
    driver.Wait(0.9);
    EXPECT_EQ(server.Requests("/config"), 3 * 4);
    driver.Wait(30);
    // Coming back online sends nothing at once, and in this run each object then makes only 2
    // requests where the first run made 4: the time offline has used up part of the attempts.
    EXPECT_EQ(server.Requests("/config"), 3 * 4 + 3 * 2);
}

TEST_F(RemoteConfig, ACancelledFetchActivatesNothingAndTheSampleSuitsBothProviders) {
    driver.host.options.config.values["remoteConfigUrl"] = server.Url("/config");
    driver.Start();
    driver.Wait(1);
    ServeConfig(driver.host.files.Read(SOURCE_FOLDER "/docs/remote_config.sample.json"));
    // The returned fetch is dropped on the spot, which cancels it. The second that follows gives a
    // stray answer time to arrive, and still no key may appear.
    auto& provider = Get<IRemoteConfigProvider>();
    (void)provider.FetchFromServerAsync();
    driver.Wait(1);
    EXPECT_FALSE(provider.HasKey("ad_inter_enabled"));

    EngineRemoteConfig plain(Get<RemoteValues>());
    auto fetch = plain.FetchFromServerAsync();
    driver.Step();
    ASSERT_TRUE(fetch.IsDone() && fetch.Result());
    bool enabled = false;
    plain.GetValue("ad_inter_enabled", &enabled);
    EXPECT_TRUE(enabled);

    driver.Restart();
    EXPECT_TRUE(Get<GameRemoteConfig>().bannerEnabled);
    EXPECT_EQ(driver.host.log.Count("is ignored"), 0);
}

TEST_F(RemoteConfig, ANumberOutOfItsSettingsRangeIsRefusedWithItsKey) {
    // These values have a readable type but break the limits of their settings, so the authored
    // ones stay: 10, 5, 120 and the two durations. Zero ants and a zero timeout are the lowest
    // values accepted.
    ServeConfig(R"({"element_completed_multiplier": -1000, "element_completed_gems": -1000000, "ad_inter_timeout": -1,
        "free_reward_pack_interval": "nan", "free_reward_pack_duration": "00:00:00", "instagram_ant_count": "0",
        "ad_reward_timeout": 0})");
    driver.Start();
    driver.Wait(1);
    const auto& config = Get<GameRemoteConfig>();
    EXPECT_EQ(config.elementCompletedMultiplier, 10);
    EXPECT_EQ(config.elementCompletedGems, 5);
    EXPECT_EQ(config.interTimeoutAfterInter, 120);
    EXPECT_EQ(config.freeRewardPackInterval, "02:00:00");
    EXPECT_EQ(config.freeRewardPackDuration, "00:30:00");
    // The edges of the ranges are taken.
    EXPECT_EQ(config.instagramAntCount, 0);
    EXPECT_EQ(config.interTimeoutAfterReward, 0);
    for (const char* key : {"element_completed_multiplier", "element_completed_gems", "ad_inter_timeout",
                            "free_reward_pack_interval", "free_reward_pack_duration"}) {
        EXPECT_EQ(driver.host.log.Count(fmt::format("\"{}\" is ignored", key)), 1) << key;
    }
    EXPECT_EQ(driver.host.log.Count("is ignored"), 5);
}

// What stands where the answer is stored and is no file cannot hold the game: the answer is taken, and not kept.
TEST_F(RemoteConfig, APipeWhereTheAnswerIsStoredHoldsNothingUp) {
    ServeConfig(R"({"element_completed_gems": 8})");
    // Opening a pipe for writing normally blocks until something reads it, so a plain open here
    // would freeze the game. The pipe has to exist before the start, since the first answer is
    // stored soon after.
    ASSERT_EQ(mkfifo((data.path / "remote_config.json.tmp").c_str(), 0644), 0);
    driver.Start();
    driver.Wait(1);
    EXPECT_EQ(Get<GameRemoteConfig>().elementCompletedGems, 8);
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr("remote_config.json.tmp: it is not a regular file")));
    EXPECT_FALSE(driver.host.files.Exists(data.path / "remote_config.json"));
}

}  // namespace

}  // namespace tests
