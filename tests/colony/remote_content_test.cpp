/*
 * Checks how the colony gets content that did not ship with the build. The fixture splits the
 * assets into a shipped and a served folder before the game starts, and a loopback server offers
 * the served part only once a test tells it to. The tests then travel, start from a save or call
 * the delivery directly, while the server, the cache or the network misbehaves, and check that the
 * game ends on a playable level and that no bad data is kept. The slow-host tests put their own
 * IHttp under a separate Web and ContentDelivery, with progress computed from the game's clock.
 */
#include <sys/stat.h>

#include "bake/bundles/bundles.h"
#include "colony/world/content/content_delivery.h"
#include "core/windows/window_commands.h"
#include "support/colony_fixture.h"
#include "support/loopback_server.h"

namespace colony {
// The name alone is enough here, as the type serves only as a template argument for the windows
// controller.
class RemoteLoadWindowController;
}

namespace tests {

namespace {

using testing::ElementsAre;

/// A build that ships the first location only, whose player may travel to the second.
class RemoteContentTest : public ColonyTest {
protected:
    RemoteContentTest() {
        // The split reads the full asset folder, so it has to run before the next line points the
        // host at the shipped part.
        bake::Distribute(driver.host.assetFolder, build.path / "shipped", build.path / "served", driver.host.files);
        driver.host.assetFolder = build.path / "shipped";
        driver.host.options.config.values["contentUrl"] = server.Url();
        // The save names no LocationID, so tests that must start in Picnic give their own save.
        GiveSave("WorldSaveData",
                 R"({"LocationSaves": {"Forest": {"State": 3}, "Picnic": {"State": 2, "LevelNumber": 1}}})");
    }

    // Offers the served bundles and answers the probe, which a download needs as well as the
    // files. Before this call the server has nothing to give.
    void ServeAll() {
        server.ServeFolder("", build.path / "served");
        server.Serve("/RequestTest/", "up");
    }
    void TravelAndFail() {
        auto& windows = driver.Resolve<WindowsController>();
        // Listening starts before the level is changed, so a request raised within ChangeLevel
        // itself is not missed.
        Task<> requested = WhenRaised(World().OnRemoteLoadRequest);
        World().ChangeLevel(std::string("Picnic"));
        driver.Until([&] { return requested.IsDone(); });
        // The game may already have opened the window in answer to the request; a second one must
        // not be put on top.
        if (!windows.IsOpen<RemoteLoadWindowController>())
            requested = windows.ShowModalWindow<RemoteLoadWindowController>();
        driver.Wait(0.5);
    }
    // The paths are relative to the Content folder, so callers join them to it again.
    std::vector<Path> Cache() { return driver.host.files.List(data.path / "Content"); }

    TempFolder build;
    LoopbackServer server;
};

TEST_F(RemoteContentTest, ALevelIsDownloadedOnceTheServerWorksAndThenPlaysOffline) {
    StartColony();
    // Starting on shipped content must not touch the server, not even for the probe.
    EXPECT_EQ(server.Requests("/RequestTest/"), 0);
    TravelAndFail();
    // With nothing served, the attempt shows its loading state and then returns to the button,
    // leaving the player able to try again.
    Play(R"(tap RemoteLoadWindowView/loadButton
            until RemoteLoadWindowView/loading
            until RemoteLoadWindowView/loadButton)");
    EXPECT_FALSE(World().IsLoaded());

    ServeAll();
    driver.Tap("RemoteLoadWindowView/loadButton");
    driver.UntilGone("RemoteLoadWindowView");
    UntilLoaded();
    // The later levels come down in the background after the journey, so they are given time
    // before the files are counted.
    driver.Wait(11);
    EXPECT_EQ(Cache().size(), 4u);  // The ground, the level and the two after it.

    driver.Quit();
    // Without a network Picnic can only come from the cache.
    driver.host.device.online = false;
    StartColony();
    EXPECT_EQ(World().CurrentLocation()->LocationId, "Picnic");

    // What has been damaged in the cache is not used.
    driver.Quit();
    // The junk has exactly the old size, so a check of the size alone would accept it; the content
    // itself has to be verified.
    for (const Path& file : Cache())
        driver.host.files.Write(data.path / "Content" / file,
                                std::string(driver.host.files.SizeOf(data.path / "Content" / file), 'x'));
    StartColony();
    EXPECT_EQ(World().CurrentLocation()->LocationId, "Forest");
}

TEST_F(RemoteContentTest, AHostThatAnswersTheProbeAndThenStallsHoldsTheStartForSecondsOnly) {
    // LocationID is Picnic here, so the start itself depends on a bundle that is not on the
    // device.
    GiveSave("WorldSaveData", R"({"LocationID": "Picnic", "LocationSaves": {"Forest": {"State": 3},
        "Picnic": {"State": 2, "LevelNumber": 1}}})");
    server.Serve("/RequestTest/", "up");
    // The probe is answered but each bundle request hangs, so a good probe must not be taken as a
    // promise that the download will finish.
    for (const Path& file : driver.host.files.List(build.path / "served")) server.Hang("/" + file.string());
    driver.host.http.patience = {};
    StartGame();
    // StartGame with its own wait holds the whole start, fallback included, to 30 seconds.
    driver.Until([&] { return World().IsLoaded(); }, 30);
    EXPECT_EQ(World().CurrentLocation()->LocationId, "Forest");
    EXPECT_GE(driver.host.log.Count("was not downloaded"), 1);
}

TEST_F(RemoteContentTest, ClosingTheWindowStepsBackToALevelOnTheDevice) {
    StartColony();
    TravelAndFail();
    driver.Tap("RemoteLoadWindowView/closeButton");
    // Listening begins after the tap, so the test relies on the level starting in a later step and
    // not within the tap.
    Task<> started = WhenRaised(World().OnLevelStart);
    driver.Until([&] { return started.IsDone(); });
    EXPECT_EQ(World().CurrentLocation()->LocationId, "Forest");
}

TEST_F(RemoteContentTest, ACutOffAlteredOrOversizedDownloadLeavesNothing) {
    StartColony();
    ServeAll();
    const std::string bundle = World().Locations().GetLocation("Picnic").Ground;
    const BundleInfo& info = Game().assets.Get<ContentCatalogue>(ContentCatalogue::Key)->bundles.At(bundle);
    const std::string path = "/" + info.FileName();
    // The three faults are a connection cut off, a body that runs too long, and a body of the
    // right size with the wrong content. Only a check of the content can catch the last one.
    const std::function<void()> faults[] = {
        [&] { server.Drop(path); },
        [&] { server.Flood(path); },
        [&] { server.Serve(path, std::string(info.size, 'x')); },
    };
    for (const auto& fault : faults) {
        fault();
        Task<bool> download = driver.Resolve<ContentDelivery>().Download({bundle});
        driver.Until([&] { return download.IsDone(); });
        EXPECT_FALSE(download.Result());
        EXPECT_TRUE(Cache().empty());
    }
    // Three downloads make three requests: a failure is neither retried within a download nor
    // remembered so as to block the next one.
    EXPECT_EQ(server.Requests(path), 3);
}

TEST_F(RemoteContentTest, AFailedPreloadDoesNotHoldUpAJourney) {
    StartColony();
    ServeAll();
    // The save stands at level 1, so index 2 is the level after it: the journey does not need it,
    // and only the preload fails.
    const std::string after = World().Locations().GetLocation("Picnic").LevelsRef()[2];
    server.Drop("/" + Game().assets.Get<ContentCatalogue>(ContentCatalogue::Key)->bundles.At(after).FileName());
    for (const std::string location : {"Picnic", "Forest"}) {
        World().ChangeLevel(location);
        UntilLoaded();
        driver.Wait(1);
        EXPECT_EQ(World().CurrentLocation()->LocationId, location);
    }
    // The failed preload is logged once over both journeys.
    EXPECT_EQ(driver.host.log.Count("cannot be downloaded"), 1);
}

TEST_F(RemoteContentTest, TheBackgroundCheckLooksThreeLevelsAhead) {
    StartColony();
    LocationDatabase& locations = World().Locations();
    const auto& maps = locations.Maps();
    WorldSaveData save;
    // From level 3 of the first location the three levels ahead are 3 and 4 there and 0 in the
    // next, each location's ground standing before its levels.
    save.LocalSave().LevelNumber = 3;
    EXPECT_THAT(locations.UpcomingBundles(save),
                ElementsAre(maps[0].Ground, maps[0].LevelsRef()[3], maps[0].LevelsRef()[4], maps[1].Ground,
                            maps[1].LevelsRef()[0]));
    // LocalSave() follows LocationID, so the location is set first. At the last level of the last
    // location nothing lies ahead, and the list ends without wrapping round.
    save.LocationID = maps.back().LocationId;
    save.LocalSave().LevelNumber = 4;
    EXPECT_THAT(locations.UpcomingBundles(save), ElementsAre(maps.back().Ground, maps.back().LevelsRef()[4]));

    // The first download is held unfinished, so the second call is refused at once: its result is
    // ready without waiting, and an error is logged.
    const Task<bool> running = locations.TryDownloadLevel(&maps[1], 0);
    EXPECT_FALSE(locations.TryDownloadLevel(&maps[1], 0).Result());
    EXPECT_THAT(TakeErrors(), ElementsAre("LoadTest: asyncOperation not Done"));
}

// Whatever stands in the cache under a bundle's name and is no file is set aside, and the start falls back to a level
// on the device.
TEST_F(RemoteContentTest, WhatIsNoFileInTheCacheIsSetAsideAndTheStartFallsBack) {
    GiveSave("WorldSaveData", R"({"LocationID": "Picnic", "LocationSaves": {"Forest": {"State": 3},
        "Picnic": {"State": 2, "LevelNumber": 1}}})");
    const Path cache = data.path / "Content";
    driver.host.files.CreateFolders(cache);
    int kind = 0;
    for (const Path& file : driver.host.files.List(build.path / "served")) {
        const Path stranger = cache / file;
        driver.host.files.CreateFolders(stranger.parent_path());
        // Opening a FIFO for reading blocks until someone writes to it, so the start would hang if
        // it were opened like a file.
        if (kind % 3 == 0) ASSERT_EQ(mkfifo(stranger.c_str(), 0644), 0);
        // Reading /dev/zero never reaches an end, so reading the entry whole would not finish.
        if (kind % 3 == 1) std::filesystem::create_symlink("/dev/zero", stranger);
        // A folder with something inside cannot be removed by a plain, non-recursive delete.
        if (kind % 3 == 2) driver.host.files.CreateFolders(stranger / "inside");
        ++kind;
    }
    // Offline, no fresh download can cover for the entries that were set aside.
    driver.host.device.online = false;
    StartGame();
    driver.Until([&] { return World().IsLoaded(); }, 30);
    EXPECT_EQ(World().CurrentLocation()->LocationId, "Forest");
    EXPECT_GE(driver.host.log.Count("cannot be read and is set aside"), 1);
    // The errors are taken without being compared; the log count above is the check.
    TakeErrors();
}

/// A content host that answers the probe at once and then sends a byte every five seconds, for ever.
class DrippingHost final : public IHttp {
public:
    explicit DrippingHost(const Time& time) : time(time) {}

    std::unique_ptr<IHttpTransfer> Get(const std::string& url, std::size_t) override {
        return std::make_unique<Transfer>(time, url.ends_with("/RequestTest/"));
    }

private:
    struct Transfer final : IHttpTransfer {
        Transfer(const Time& time, bool probe) : time(time), start(time.unscaledNow), probe(probe) {}
        // A bundle never completes, and only the byte count grows. A limit on silence alone could
        // therefore be put off again and again, and it takes a limit on the whole download to end
        // it.
        std::optional<HttpResponse> Poll() override {
            if (probe) return HttpResponse{.status = 200, .body = "up"};
            return std::nullopt;
        }
        // After 12 seconds this gives 2 bytes, as 12 / 5 is cut down to a whole number.
        std::size_t ReceivedBytes() const override { return static_cast<std::size_t>((time.unscaledNow - start) / 5); }
        const Time& time;
        double start;
        bool probe;
    };

    const Time& time;
};

TEST_F(RemoteContentTest, AHostThatDripsIsCutOffByTheWholeDownloadsLimit) {
    StartColony();
    // Declared before the Web and the delivery that use it, so it is destroyed after them. Clock
    // and log are the game's own, which lets the driver advance the download and count its
    // messages.
    DrippingHost http(Game().time);
    Web web(http, driver.host.device, Game().scheduler, Game().time);
    ContentDelivery delivery(Game().host, Game().assets, web, Game().log);
    const std::string bundle = World().Locations().GetLocation("Picnic").Ground;
    const double start = Game().time.unscaledNow;
    Task<bool> download = delivery.Download({bundle});
    // The 300 seconds only keep the test from hanging; the bound that matters is the 60 checked
    // below.
    driver.Until([&] { return download.IsDone(); }, 300);
    EXPECT_FALSE(download.Result());
    EXPECT_LT(Game().time.unscaledNow - start, 60);
    EXPECT_EQ(driver.host.log.Count("was not downloaded: the request timed out"), 1);
}

/// A content host on a slow but sound line: it answers the probe at once and sends each bundle at a steady rate.
class SlowLineHost final : public IHttp {
public:
    SlowLineHost(const Time& time, IFileSystem& files, Path served, double bytesPerSecond)
        : time(time), files(files), served(std::move(served)), bytesPerSecond(bytesPerSecond) {}

    std::unique_ptr<IHttpTransfer> Get(const std::string& url, std::size_t) override {
        const bool probe = url.ends_with("/RequestTest/");
        std::string body = probe ? "up" : files.Read(served / Path(url).filename());
        // A rate of 0 stands for no delay, which gives the probe its instant answer.
        return std::make_unique<Transfer>(time, std::move(body), probe ? 0 : bytesPerSecond);
    }

private:
    struct Transfer final : IHttpTransfer {
        Transfer(const Time& time, std::string body, double bytesPerSecond)
            : time(time), start(time.unscaledNow), body(std::move(body)), bytesPerSecond(bytesPerSecond) {}
        std::optional<HttpResponse> Poll() override {
            if (ReceivedBytes() < body.size()) return std::nullopt;
            return HttpResponse{.status = 200, .body = body};
        }
        std::size_t ReceivedBytes() const override {
            // Without this case a rate of 0 would give 0 bytes for ever, and the probe would never
            // complete.
            if (bytesPerSecond == 0) return body.size();
            // At 125,000 bytes a second, 8 seconds give 1,000,000 bytes; the count stops at the
            // body's size, which is when Poll hands over the response.
            return std::min(body.size(), static_cast<std::size_t>((time.unscaledNow - start) * bytesPerSecond));
        }
        const Time& time;
        double start;
        std::string body;
        double bytesPerSecond;
    };

    const Time& time;
    IFileSystem& files;
    Path served;
    double bytesPerSecond;
};

// The whole limit cuts off a host that drips, never a line slow but sound: the largest bundle comes down at 1 Mbit/s.
TEST_F(RemoteContentTest, TheLargestBundleComesDownOnASlowLine) {
    StartColony();
    const auto catalogue = Game().assets.Get<ContentCatalogue>(ContentCatalogue::Key);
    std::string largest;
    std::int64_t size = 0;
    for (const auto& [bundle, info] : catalogue->bundles) {
        // Essential bundles are passed over. Name and size are assigned together so that they
        // always belong to the same bundle, and on equal sizes the first one stays.
        if (!info.essential && info.size > size) std::tie(largest, size) = std::tie(bundle, info.size);
    }
    // Guards the test's own worth: 4 << 20 is 4,194,304 bytes, which take more than 33 seconds at
    // the rate below. Smaller content would pass without trying the limit.
    ASSERT_GT(size, 4 << 20);
    SlowLineHost http(Game().time, driver.host.files, build.path / "served", 1e6 / 8);
    Web web(http, driver.host.device, Game().scheduler, Game().time);
    ContentDelivery delivery(Game().host, Game().assets, web, Game().log);
    Task<bool> download = delivery.Download({largest});
    driver.Until([&] { return download.IsDone(); }, 300);
    EXPECT_TRUE(download.Result());
    // Success alone could hide a failed attempt, so the log must hold no failure either.
    EXPECT_EQ(driver.host.log.Count("was not downloaded"), 0);
}

}  // namespace

}  // namespace tests
