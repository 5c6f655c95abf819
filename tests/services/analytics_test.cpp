/*
 * Checks what reaches the analytics networks: events go in through the game's analytics services
 * and come out as records in `sdks` or as lines in a file under the data folder. Consent gates the
 * way, and a network whose start is pending gets its events later. What `sdks` recorded stays
 * across restarts, so a later list also shows that nothing was sent twice. Counts that must
 * outlive a launch need a Save before the restart.
 */
#include <csignal>

#include <sys/resource.h>

#include "core/saves/data_container.h"
#include "engine/async/completion.h"
#include "services/ads/ads_service.h"
#include "services/ads/custom_ads_service.h"
#include "services/analytics/game_analytics.h"
#include "services_test.h"

namespace tests {

namespace {

constexpr char Attribution[] = "AppsFlyerAnalyticsNetwork";
constexpr char Social[] = "FacebookAnalyticsNetwork";
constexpr char Family[] = "FirebaseAnalyticsNetwork";

class Analytics : public ServicesTest {
protected:
    void Share(bool status) { Get<IAnalyticsService>().ShareData(status); }
    void Launch(bool consent) {
        driver.Restart();
        Share(consent);
        Game().scenes.Load("Colony", LoadMode::Additive);
        driver.Wait(0.1);
    }
};

TEST_F(Analytics, NothingIsSentWithoutConsent) {
    driver.Start();
    Get<GameAnalytics>().MapOpen();
    driver.Away(5);
    Launch(false);
    colony.levelUp();
    driver.Away(5);
    EXPECT_THAT(sdks.sent, IsEmpty());

    Share(true);
    Share(false);
    // The short consent may rightly have sent something, so the record is emptied to test what
    // follows the withdrawal.
    sdks.sent.clear();
    Get<GameAnalytics>().MapOpen();
    driver.Away(5);
    EXPECT_THAT(sdks.sent, IsEmpty());
    for (const auto& [option, on] : sdks.options) {
        EXPECT_TRUE(!on || option.ends_with("/logging") || option.ends_with("/debug")) << option;
    }
}

TEST_F(Analytics, AnEventBecomesALineWithTheCommonParametersInAFileOfBoundedSize) {
    driver.Start();
    Share(true);
    Get<GameAnalytics>().Upgrade(UpgradeTypes::ant_power, ResourceType::food, 2500, 3);
    const Path file = data.path / "analytics/AmplitudeAnalyticsNetwork.jsonl";
    // Numbers take different forms: the cost 2500 becomes the text "2.5K", while prc_upgrade stays
    // a number and is written 3.0. Level, place and holdings are added to the event's own
    // parameters.
    EXPECT_EQ(driver.host.files.Read(file),
              R"({"event":"game_upgrade_item","parameters":{"item_name":"ant_power","resource_type":"food",)"
              R"("coin_minus":"2.5K","prc_upgrade":3.0,"event_timestamp":1780315200000,"level_number":"7",)"
              R"("level_id":"Apple","location":"Forest","location_index":0,"dna":"12","food":"1.5K","gems":"3"}})"
              "\n");
    EXPECT_THAT(sdks.Events(Attribution), IsEmpty());

    Get<GameAnalytics>().LoadingScreenShown(3.456);
    EXPECT_EQ(sdks.Last("game_loading_screen").At("time_spent"), AnalyticsValue(" 3.46"));
    Get<CustomAdsService>().SetRewardFree();
    Get<GameAnalytics>().PopUp(PopUpStates::accept, "wheel", PopUpAcceptTypes::rewarded);
    // With rewards free there is no video to watch, so an accept passed as rewarded is reported as
    // inapp_noads.
    EXPECT_EQ(sdks.Last("offer_accept_popup").At("accept_type"), AnalyticsValue("inapp_noads"));

    // Twelve texts of 100,000 bytes make over 1.2 million bytes of lines, and the file must still
    // be within its limit after them.
    for (int i = 0; i < 12; ++i) Get<GameAnalytics>().TrackAB(std::string(100'000, 'a'));
    EXPECT_LE(driver.host.files.SizeOf(file), desktop::AnalyticsFiles::LargestFile);
}

// The disk fills up in the middle of a line, as files of this process may grow no further than a limit.
TEST_F(Analytics, ALineThatDoesNotFitOnTheDiskLeavesNothingAndTheNextOneStartsWhole) {
    driver.Start();
    Share(true);
    const Path file = data.path / "analytics/AmplitudeAnalyticsNetwork.jsonl";
    Get<GameAnalytics>().TrackAB("first");
    const std::uint64_t before = driver.host.files.SizeOf(file);
    {
        // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it
        // lets the write fail with an error instead.
        const auto restore = signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Room for 40 more bytes, less than a line takes with its common parameters. Only the soft
        // limit is lowered, since an unprivileged process could not raise the hard one again.
        const rlimit full{static_cast<rlim_t>(before + 40), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        Get<GameAnalytics>().TrackAB("second");
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, restore);
    }
    TakeErrors();
    // The part that did fit must be cut off again, or the next line would be glued to it.
    EXPECT_EQ(driver.host.files.SizeOf(file), before);
    Get<GameAnalytics>().TrackAB("third");
    const std::vector<std::string> lines = Split(driver.host.files.Read(file), '\n');
    // Two lines that each end in a newline split into three parts, the last one empty; "second" is
    // lost whole.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : {lines[0], lines[1]}) {
        EXPECT_NO_THROW(ParseJson(line)) << line;
    }
    EXPECT_THAT(lines[1], HasSubstr("third"));
    EXPECT_EQ(lines[2], "");
}

TEST_F(Analytics, WhatStandsWhereTheFileBelongsAndIsNoFileIsSetAsideOnce) {
    const Path file = data.path / "analytics/AmplitudeAnalyticsNetwork.jsonl";
    driver.host.files.CreateFolders(file);
    driver.Start();
    Share(true);
    TakeErrors();
    for (const char* test : {"first", "second", "third"}) Get<GameAnalytics>().TrackAB(test);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(driver.host.log.Count("AmplitudeAnalyticsNetwork.jsonl is no file, and is set aside"), 1);
    EXPECT_TRUE(driver.host.files.IsFile(file));
    EXPECT_THAT(driver.host.files.Read(file), HasSubstr("third"));
    int broken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        broken += entry.is_directory() && entry.path().string().ends_with(".broken");
    }
    EXPECT_EQ(broken, 1);
}

TEST_F(Analytics, EventsWaitForASlowSdkAndOneThatThrowsDisturbsNobody) {
    const Completion<std::string> ready;
    sdks.start = [&](const std::string&) { return ready.Wait(); };
    sdks.beforeSend = [](std::string_view network) {
        if (network.starts_with("Amplitude")) Fail("broken");
    };
    driver.Start();
    Share(true);
    Get<IAnalyticsService>().Track("first", {{"flag", true}, {"gems", 99}});
    Get<GameAnalytics>().BattleModeStartFight("5", 0);
    // One error for each of the two events, and before `ready` is set: the network that throws
    // does not wait for the pending start.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
    EXPECT_THAT(sdks.Events(Family), IsEmpty());

    ready.Set("");
    EXPECT_THAT(sdks.Events(Family), ElementsAre("first", "game_start_battle"));
    EXPECT_THAT(sdks.Events(Social), ElementsAre("activate_app", "first", "game_start_battle"));
    EXPECT_TRUE(sdks.options["FirebaseAnalyticsNetwork/analyticsCollection"]);
    EXPECT_FALSE(sdks.Last("first", Family).Contains("flag"));
    EXPECT_TRUE(sdks.Last("first", Social).Contains("flag"));
    // The common parameter wins over the caller's: 99 was passed, and the 3 gems held are sent.
    EXPECT_EQ(sdks.Last("first", Social).At("gems"), AnalyticsValue("3"));
    EXPECT_EQ(sdks.Last("game_start_battle", Family).At("battle_number"), AnalyticsValue(std::int64_t{1}));
}

TEST_F(Analytics, InstallEventsWaitForTheAnalyticsConsentAndAreRaisedOnce) {
    driver.host.store.trackingStatus = TrackingStatus::DENIED;
    driver.Start();
    Get<GameAnalytics>().TrackInstall();
    driver.Wait(20);  // The player is still on the consent dialog.
    Share(false);
    driver.Wait(1);
    EXPECT_THAT(sdks.sent, IsEmpty());

    // Refused, they wait for a later start.
    Get<DataContainer>().Save();
    driver.Restart();
    Get<GameAnalytics>().TrackInstall();
    Share(false);
    driver.Wait(6);
    EXPECT_THAT(sdks.sent, IsEmpty());

    Share(true);
    // The text is not strict JSON, and is passed on as it came.
    driver.host.store.OnPluginMessage("{from: ad}");
    driver.Wait(0.1);
    EXPECT_THAT(sdks.Events(), ElementsAre("bi_install", "bi_install_aso", "idfa_show"));
    EXPECT_EQ(sdks.Last("bi_install_aso").At("store_ad_json"), AnalyticsValue("{from: ad}"));
    EXPECT_FALSE(sdks.Last("bi_install").Contains("gems"));

    Get<DataContainer>().Save();
    driver.Restart();
    Share(true);
    Get<GameAnalytics>().TrackInstall();
    Share(false);
    Share(true);
    driver.Wait(6);
    // Still one of each, though consent was given, refused and given again around TrackInstall:
    // the saved data remembers what was raised.
    EXPECT_THAT(sdks.Events(), ElementsAre("bi_install", "bi_install_aso", "idfa_show"));
}

TEST_F(Analytics, MilestonesCountSessionsDaysLevelsAndAds) {
    for (int launch = 1; launch <= 4; ++launch) {
        if (launch == 3) driver.host.clock.now = driver.host.clock.now.AddSeconds(25 * 3600);
        Launch(true);
        colony.levelUp();
        // Two ads a launch bring the count to 2, 4, 6 and 8, so the fifth falls in launch 3.
        for (int ad = 0; ad < 2; ++ad) Get<AdsService>().OnAdsShown();
        Get<DataContainer>().Save();
    }
    // Launches 2 and 4 add nothing here. The 25 hours before launch 3 bring day_1_retention and a
    // second day_1_session.
    EXPECT_THAT(sdks.Events(Attribution),
                ElementsAre("session_start_1", "day_1_session", "level_1_finished", "session_start_3", "day_1_session",
                            "day_1_retention", "level_3_finished", "ad_performed_inter_5"));
    // Seven is the eight above less day_1_retention, which this network must not get.
    EXPECT_THAT(sdks.Events(Family), testing::AllOf(testing::SizeIs(7), testing::Not(Contains("day_1_retention"))));
}

}  // namespace

}  // namespace tests
