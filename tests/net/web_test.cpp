/*
 * Checks downloads against a loopback server and a simulated slow one, and then the desktop rules
 * for addresses and command line options. Requests go through the game's web service while the
 * driver runs frames, so timeouts are measured in game time. Failures come back as text in the
 * response, and the tests look for a telling part of it. Option errors are thrown instead, and
 * have to name the key or option at fault.
 */
#include <unistd.h>

#include "desktop/curl_http.h"
#include "support/fixtures.h"
#include "support/loopback_server.h"

namespace tests {

namespace {

using testing::HasSubstr;

class WebTest : public EngineTest {
protected:
    // Starts the request, then runs frames until its task is done. The limit of 30 leaves room for
    // the 5 second timeout used below.
    HttpResponse Get(WebRequest request) {
        auto task = Game().web.Get(std::move(request));
        driver.Until([&] { return task.IsDone(); }, 30);
        return task.Result();
    }

    LoopbackServer server;
};

TEST_F(WebTest, ADownloadFollowsRedirectsAndTakesOneDrivenFrame) {
    std::string bundle(3 << 20, '\0');
    // The char values wrap, so the pattern repeats every 256 bytes over the 3,145,728 of the body,
    // and a lost or altered byte shows in the comparison.
    std::iota(bundle.begin(), bundle.end(), 0);
    server.Redirect("/old", "/bundle");
    server.Serve("/bundle", bundle);

    std::size_t progress = 0;
    const auto before = Game().time.frame;
    // The size limit equals the length of the body, so a download of exactly the limit must still
    // pass.
    const HttpResponse response = Get(
        {.url = server.Url("/old"), .sizeLimit = bundle.size(), .onProgress = [&](auto bytes) { progress = bytes; }});
    EXPECT_EQ(response.error, "");
    // Compared inside EXPECT_TRUE, so that a failure does not print megabytes of binary data.
    EXPECT_TRUE(response.body == bundle);
    EXPECT_EQ(progress, bundle.size());
    EXPECT_EQ(Game().time.frame, before + 1);
}

TEST_F(WebTest, EveryBadServerGivesAnErrorWithoutItsAddress) {
    // Its certificate is self-signed, so the request must fail on the certificate although the
    // path is served.
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Serve("/", "{}");
    server.Serve("/broken", "{}", 500);
    server.Drop("/drop");
    server.Flood("/flood");
    server.Redirect("/loop", "/loop");
    server.Redirect("/plain", "http://example.com/");
    server.Redirect("/file", "file:///etc/hostname");
    // Each address is paired with a part of the error it must give. No case sets a size limit, so
    // the flood is cut off by the request's default. A redirect to plain HTTP or to a file is
    // refused just as such an address would be.
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/broken"), "status 500"},   {server.Url("/drop"), "partial"},
        {server.Url("/flood"), "too large"},     {server.Url("/loop"), "too many redirects"},
        {server.Url("/plain"), "neither HTTPS"}, {server.Url("/file"), "neither HTTPS"},
        {impostor.Url("/"), "certificate"},      {"", "no address"},
    };
    for (const auto& [url, error] : cases) {
        EXPECT_THAT(Get({url}).error, AllOf(HasSubstr(error), Not(HasSubstr("127.0.0.1")))) << url;
    }
}

TEST_F(WebTest, AHangingServerTimesOutWhileFramesGoOn) {
    // Without patience the frames go on while the server is silent, and game time can reach the 5
    // second timeout.
    driver.host.http.patience = {};
    server.Hang("/");
    EXPECT_THAT(Get({.url = server.Url("/"), .timeoutSeconds = 5}).error, HasSubstr("timed out"));
    EXPECT_NEAR(Game().time.unscaledNow, 5, 0.1);
}

/// A server that sends a byte every `secondsPerByte` of game time, and the whole answer after `seconds`.
class TricklingHttp final : public IHttp {
public:
    // Keeps a reference to the game's time, and its transfers keep one to this object, so it must
    // outlive them.
    TricklingHttp(const Time& time, double secondsPerByte, double seconds)
        : time(time), secondsPerByte(secondsPerByte), seconds(seconds) {}

    std::unique_ptr<IHttpTransfer> Get(const std::string&, std::size_t) override {
        return std::make_unique<Transfer>(*this, time.unscaledNow);
    }

private:
    struct Transfer final : IHttpTransfer {
        Transfer(const TricklingHttp& server, double start) : server(server), start(start) {}
        std::optional<HttpResponse> Poll() override {
            // The answer depends on elapsed game time alone. Until then the empty optional means
            // that the transfer is still running.
            if (server.time.unscaledNow - start < server.seconds) return std::nullopt;
            return HttpResponse{.status = 200, .body = "done"};
        }
        std::size_t ReceivedBytes() const override {
            // Whole bytes only: at 14 seconds per byte, 27 seconds give 1 and 28 give 2. A rate of
            // 0 stands for a silent server and also avoids a division by zero.
            return server.secondsPerByte > 0 ? std::size_t((server.time.unscaledNow - start) / server.secondsPerByte)
                                             : 0;
        }
        const TricklingHttp& server;
        double start;
    };

    const Time& time;
    double secondsPerByte;
    double seconds;
};

TEST_F(WebTest, ARequestThatReceivesNothingForAWhileStallsAndASlowOneGoesOn) {
    const auto get = [&](double secondsPerByte) {
        // Declared before the Web that uses it, so it is destroyed after it.
        TricklingHttp http(Game().time, secondsPerByte, 100);
        Web web(http, driver.host.device, Game().scheduler, Game().time);
        const double start = Game().time.unscaledNow;
        auto task = web.Get({.url = "https://content.example/bundle", .timeoutSeconds = 180, .stallSeconds = 15});
        driver.Until([&] { return task.IsDone(); }, 200);
        return std::pair(task.Result().error, Game().time.unscaledNow - start);
    };
    // With no byte at all the 15 second stall ends the request, long before the answer at 100 or
    // the timeout at 180.
    const auto [stalled, stalledAfter] = get(0);
    EXPECT_THAT(stalled, HasSubstr("nothing arrived"));
    EXPECT_NEAR(stalledAfter, 15, 0.1);
    // A byte every 14 seconds keeps each gap below the 15 second stall limit. Seven bytes arrive
    // by second 98, and the answer comes at 100.
    const auto [slow, slowAfter] = get(14);
    EXPECT_EQ(slow, "");
    EXPECT_NEAR(slowAfter, 100, 0.1);
}

TEST_F(WebTest, OfflineNothingIsSent) {
    driver.host.device.online = false;
    EXPECT_FALSE(Get({server.Url("/")}).Succeeded());
    // A failed response alone could come from a request that was sent. The empty list shows that
    // none reached the host.
    EXPECT_THAT(driver.host.http.requested, testing::IsEmpty());
}

TEST(Addresses, OnlyHttpsAndLoopbackAreAllowed) {
    for (const char* url : {"https://example.com/a", "http://localhost:8000", "http://127.0.0.2/", "http://[::1]:1/"}) {
        EXPECT_TRUE(desktop::IsAllowedAddress(url)) << url;
    }
    // In the addresses that mention loopback beside example.com, the real host is in the
    // example.com domain: the familiar name is only a prefix, a user name or part of the fragment.
    // The last one has no scheme.
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "http://localhost@example.com",
                            "http://example.com#@localhost", "ftp://localhost", "file:///etc/passwd", "example.com"}) {
        EXPECT_FALSE(desktop::IsAllowedAddress(url)) << url;
    }
}

TEST(Addresses, AConfigFileWithAnUnsafeOneIsRefusedByItsKey) {
    const TempFolder folder;
    std::string file = folder.path / "config.json", program = "formicary", option = "--config";
    desktop::DiskFiles(false).Write(file, R"({"contentUrl": "", "consentUrl": "http://example.com/secret"})");
    char* arguments[] = {program.data(), option.data(), file.data()};
    // The message has to name the file and the key but must not repeat the value, which contains
    // "secret".
    EXPECT_THAT(
        [&] { desktop::ParseOptions(3, arguments, program, desktop::OptionSet::Game); },
        testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("config.json: consentUrl"), Not(HasSubstr("secret")))));
}

// As a shell's `--config <(...)` gives it, so that the keys need not lie in a file.
TEST(CommandLine, AConfigMayComeDownAPipe) {
    int ends[2] = {};
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = R"({"contentUrl": "https://content.example"})";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text));
    // Closing the write end lets the reader reach the end of the text; while it is open, reading
    // to the end would block.
    close(ends[1]);
    // The path names the read end by its descriptor, so that has to stay open until the options
    // are parsed.
    std::string program = "formicary", option = "--config", file = fmt::format("/dev/fd/{}", ends[0]);
    char* arguments[] = {program.data(), option.data(), file.data()};
    const auto options = desktop::ParseOptions(3, arguments, program, desktop::OptionSet::Game);
    close(ends[0]);
    EXPECT_EQ(options->config.Get("contentUrl"), "https://content.example");
}

TEST(CommandLine, AnEmptyDataFolderOrARelativeHomeIsRefused) {
    std::string program = "formicary", option = "--data-dir", empty;
    char* arguments[] = {program.data(), option.data(), empty.data()};
    EXPECT_THAT([&] { desktop::ParseOptions(3, arguments, program, desktop::OptionSet::Game); },
                testing::ThrowsMessage<std::exception>(HasSubstr("--data-dir")));

    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied before the environment changes, as the pointer from getenv may not outlive that.
    // Later dataHome only tells whether the variable was set.
    const std::string keptDataHome = dataHome ? dataHome : "";
    // A data home that is set would take precedence over HOME, so it is removed for HOME to be
    // consulted.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "somewhere", 1);
    EXPECT_THAT([&] { desktop::ParseOptions(1, arguments, program, desktop::OptionSet::Game); },
                testing::ThrowsMessage<std::exception>(HasSubstr("HOME is \"somewhere\", which is no absolute path")));
    // The environment belongs to the whole process, so it is put back before the last check and
    // for the tests that follow.
    setenv("HOME", home.c_str(), 1);
    if (dataHome) setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1);
    EXPECT_EQ(desktop::ParseOptions(1, arguments, program, desktop::OptionSet::Game)->dataFolder.is_absolute(), true);
}

}  // namespace

}  // namespace tests
