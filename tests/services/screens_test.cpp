/*
 * The tests play the consent, privacy, settings, support mail and update windows through taps on
 * named views, then check the opened links, the log and the analytics events. A loopback server
 * gives the answers of the consent, location and configuration services. A test serves an answer
 * and points the matching config key at it before the start that has to read it; StartGame and
 * then OpenSettings bring the game to the window under test. The log and the opened links outlive
 * a restart, so counts add up over the runs of one test.
 */
#include "app/settings/settings_window_controller.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/windows/window_commands.h"
#include "engine/ui/graphics/text.h"
#include "services/consent/gdpr_settings.h"
#include "services/support/app_update.h"
#include "services_test.h"

namespace tests {

namespace {

class ServiceScreens : public GameTest {
protected:
    // Call it ahead of the start or restart that should use the address. An empty path leaves the
    // bare server address, to which the location lookup adds "/json/" itself.
    void Point(const std::string& key, const std::string& path) {
        driver.host.options.config.values[key] = server.Url(path);
    }
    void FinishLoading() {
        driver.Until([&] { return !Game().scenes.Find("Loading"); });
        driver.Wait(0.5);
    }
    void OpenSettings() {
        FinishLoading();
        // The result is held while the window opens. It is let go when the method returns, and the
        // window stays up for the taps that follow.
        const auto showing =
            driver.Resolve<ShowModalWindowCommandProvider>().Create().Execute<app::SettingsWindowController>();
        driver.Wait(0.5);
    }
    int Logged(std::string_view text) { return driver.host.log.Count(text); }

    LoopbackServer server;
    std::vector<std::string>& links = driver.host.device.openedLinks;
};

TEST_F(ServiceScreens, TheFirstStartWaitsForThePolicyAndTheAnswerIsRemembered) {
    server.Serve("/consent", R"({"dialogType": "gdpr", "minAge": 13, "country": "se"})");
    Point("consentUrl", "/consent");
    driver.Start();
    driver.Until("GdprInterfaceView");
    // The age comes as the number 13 and is shown as a word. The text for a failed check says
    // "sixteen", so "thirteen" proves that the served answer was used.
    EXPECT_THAT(driver.TextOf("GdprInterfaceView/privacyPolicyText"), HasSubstr("thirteen"));
    // Confirm is tapped by its screen position before the policy page has been opened, and must
    // lead nowhere: a second later there is still no Game scene.
    driver.TapAt(drive::TapPoint(driver.Visible("GdprInterfaceView/confirmButton")));
    driver.Wait(1);
    EXPECT_EQ(Game().scenes.Find("Game"), nullptr);
    driver.Tap("GdprInterfaceView/openPrivacyPolicy");
    EXPECT_THAT(links, ElementsAre(AllOf(testing::StartsWith("file:///"), testing::EndsWith("pages/privacy.html"))));
    EXPECT_TRUE(Game().assets.Exists("pages/privacy.html"));

    // The first call answers the dialog that is already up, and the second starts a run that is
    // given no choice. Two requests and two lines for each consent therefore mean two runs, the
    // later one using the stored answer.
    StartGame({.advertising = true, .analytics = false});
    StartGame();
    EXPECT_EQ(server.Requests("/consent"), 2);
    EXPECT_EQ(Logged("ADS CONSENT: True"), 2);
    EXPECT_EQ(Logged("ANALYTICS CONSENT: False"), 2);
    EXPECT_THAT(driver.host.analytics.sent, IsEmpty());
}

TEST_F(ServiceScreens, APartnersNameOpensItsPage) {
    driver.Start();
    // The list is swapped after the start but before the dialog is up, which is early enough for
    // its text to show the new partner.
    driver.Resolve<GdprLinksSettings>().AnalyticsAndSupportPartnersURLs = {{"Counters", "https://counters.example"}};
    Play("until GdprInterfaceView\ntap GdprInterfaceView/openAnalyticsPartners\nwait 0.3");
    const Text& partners = driver.Visible("GdprInterfaceView/analyticsPartnersLinks").Get<Text>();
    // A partner's name is a stretch of one text and not a button of its own, so the tap goes to
    // where that link is drawn.
    driver.TapAt(partners.LinkPosition("https://counters.example").value());
    EXPECT_THAT(links, ElementsAre("https://counters.example"));
}

TEST_F(ServiceScreens, ABadConsentServerMeansAskingAndNoneMeansNot) {
    // An answer of "none" counts as consent without asking: analytics is allowed, and the settings
    // offer no privacy button.
    server.Serve("/none", R"({"dialogType": "none"})");
    Point("consentUrl", "/none");
    StartGame();
    OpenSettings();
    EXPECT_EQ(Logged("ANALYTICS CONSENT: True"), 1);
    EXPECT_FALSE(driver.Sees("SettingsWindowView/gdprButton"));

    server.Serve("/junk", "<html>");
    // Here the dialog type is fine and only the age has the wrong type, yet the whole check counts
    // as failed.
    server.Serve("/mistyped", R"({"dialogType": "gdpr", "minAge": "thirteen"})");
    server.Flood("/flood");
    server.Hang("/hang");
    int failures = 0;
    for (const std::string path : {"/missing", "/junk", "/mistyped", "/flood", "/hang"}) {
        SCOPED_TRACE(path);
        if (path == "/hang") driver.host.http.patience = {};
        Point("consentUrl", path);
        driver.Restart();
        const double started = Game().time.unscaledNow;
        // The limit is one second more than the check's own 20, so that even the hanging server
        // leaves time for the dialog to appear.
        driver.Until("GdprInterfaceView", 21);
        EXPECT_THAT(driver.TextOf("GdprInterfaceView/privacyPolicyText"), HasSubstr("sixteen"));
        // Earlier runs stay in the log, so the expected count climbs from 1 to 5, one failure for
        // each path.
        EXPECT_EQ(Logged("The consent check failed"), ++failures);
        // The check gives up after its 20 seconds, and the game has taken a little while to start before it.
        if (path == "/hang") EXPECT_NEAR(Game().time.unscaledNow - started, 20, 1.5);
    }
}

TEST_F(ServiceScreens, AnOptOutIsConfirmedAppliedAndKept) {
    StartGame();
    OpenSettings();
    const char* optOut = R"(
        tap SettingsWindowView/gdprButton
        wait 0.3
        tap PrivacySettingsWindowView/shareAnalyticsAndSupportDataToggle
        tap PrivacySettingsWindowView/saveMyChoicesButton
    )";
    Play(optOut);
    // Going back instead of confirming must drop the choice. The same script is played again
    // afterwards, and its single tap on the toggle gives an opt-out only if the toggle has
    // returned to on.
    driver.Tap("PrivacySettingsWindowView/backToChoicesButton");
    driver.Tap("PrivacySettingsWindowView/backToSettingsButton");
    EXPECT_EQ(Logged("ANALYTICS CONSENT"), 1);

    Play(optOut);
    driver.Tap("PrivacySettingsWindowView/confirmChangesButton");
    EXPECT_FALSE(driver.Sees("PrivacySettingsWindowView"));
    // Reported after the consent has gone, the opt-out itself reaches no network, as in the consent dialog.
    EXPECT_EQ(driver.host.analytics.Last("gdpr_settings_saved").At("source"), AnalyticsValue("popup"));
    EXPECT_EQ(Logged("Initialize IronSrc"), 1);
    StartGame();
    // One line comes from the confirmed opt-out and one from the new start, which reads the kept
    // choice.
    EXPECT_EQ(Logged("ANALYTICS CONSENT: False"), 2);
}

TEST_F(ServiceScreens, TheChoiceThatAllowsAnalyticsIsItselfReported) {
    StartGame({.advertising = true, .analytics = false});
    OpenSettings();
    Play(R"(
        tap SettingsWindowView/gdprButton
        wait 0.3
        tap PrivacySettingsWindowView/shareAnalyticsAndSupportDataToggle
        tap PrivacySettingsWindowView/saveMyChoicesButton
    )");
    // Allowing analytics needs no confirmation step, unlike an opt-out: saving closes the window.
    // The consent has to be applied before the event is reported, or the event would be held back
    // like that of an opt-out.
    EXPECT_FALSE(driver.Sees("PrivacySettingsWindowView"));
    EXPECT_EQ(std::ranges::count(driver.host.analytics.Events(), "gdpr_settings_saved"), 1);
    EXPECT_EQ(driver.host.analytics.Last("gdpr_settings_saved").At("analytics"), AnalyticsValue("on"));
}

TEST_F(ServiceScreens, SettingsApplyAtOnceAndSurviveARestart) {
    StartGame();
    OpenSettings();
    // One step right and two left end one step to the left of the first language. That step wraps
    // round or moves to German, which the next run must show. Sound and vibration are tapped once
    // each and end up off.
    Play(R"(
        tap SettingsWindowView/soundButton
        tap SettingsWindowView/vibroButton
        tap SettingsWindowView/languageRightButton
        expect SettingsWindowView/title Ajustes
        tap SettingsWindowView/languageLeftButton
        tap SettingsWindowView/languageLeftButton
        tap SettingsWindowView/closeButton
    )");
    driver.UntilGone("SettingsWindowView");
    driver.Quit();
    StartGame();
    OpenSettings();
    driver.Expect("SettingsWindowView/languageText", "Deutsch");
    driver.Expect("SettingsWindowView/title", "Einstellungen");
    EXPECT_FALSE(driver.Resolve<GameAudioController>().IsEnabled());
    EXPECT_FALSE(driver.Resolve<VibrationController>().IsVibrationEnabled());

    // The view is filled directly, past its controller. The -1 points at neither of the two names,
    // and the first one is shown.
    driver.Visible("SettingsWindowView").Get<app::SettingsWindowView>().SetData(false, 20, {"A", "B"}, -1, true, true);
    driver.Step();
    driver.Expect("SettingsWindowView/languageText", "A");
    driver.Expect("SettingsWindowView/instagramReward", "+20");
    driver.Tap("SettingsWindowView/instagramButton");
    EXPECT_EQ(links.size(), 1u);
    EXPECT_FALSE(driver.Sees("SettingsWindowView/instagramReward"));
}

TEST_F(ServiceScreens, TheSupportMailLooksTheCountryUpOnce) {
    // Unescaped, the "&cc=x" in the country code would end the mail body and add a recipient. It
    // has to appear in the link as %26cc%3Dx.
    server.Serve("/json/", R"({"country": "Sweden", "countryCode": "SE&cc=x", "city": "Lund"})");
    Point("geolocationUrl", "");
    driver.host.store.advertisingId = "abc";
    StartGame();
    OpenSettings();
    const int before = server.Requests("/json/");
    for (int mail = 0; mail < 2; ++mail) Play("tap SettingsWindowView/contactUsButton\nwait 0.3");
    EXPECT_EQ(server.Requests("/json/"), before + 1);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_THAT(links[1], HasSubstr("?subject=Formicary%20support&body=%0A%0A%0ADevice%3A%20Virtual%20device%0A"));
    EXPECT_THAT(links[1], testing::EndsWith("Region%3A%20SE%26cc%3Dx%0AAdvertising%20ID%3A%20abc%0A"));
}

TEST_F(ServiceScreens, AMailWrittenOfflineSaysNotAvailableForTheRestOfTheRun) {
    server.Serve("/json/", R"({"country": "Sweden", "countryCode": "SE"})");
    Point("geolocationUrl", "");
    StartGame();
    OpenSettings();
    const int before = server.Requests("/json/");
    driver.host.device.online = false;
    Play("tap SettingsWindowView/contactUsButton");
    EXPECT_EQ(links.size(), 1u);  // At once: there is nothing to wait for.
    driver.Wait(0.3);
    // A lookup that failed is remembered just as a found country is, so the second mail sends no
    // request although the network is back.
    driver.host.device.online = true;
    Play("tap SettingsWindowView/contactUsButton\nwait 0.3");
    EXPECT_EQ(server.Requests("/json/"), before);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_THAT(links[1], HasSubstr("Region%3A%20n%2Fa%0A"));
}

TEST_F(ServiceScreens, AnOldVersionIsSentToTheStore) {
    server.Serve("/config", R"({"minimal_app_version": "999.0"})");
    Point("remoteConfigUrl", "/config");
    StartGame();
    FinishLoading();
    driver.Tap("AppUpdateWindowView/updateButton");
    EXPECT_THAT(links, ElementsAre(driver.Resolve<AppVersionComparerSettings>().AndroidStoreUrl));

    // Parts are compared as numbers, so 1.10 is above 1.4.2 because 10 is more than 4. An extra
    // part, even a zero, also makes the minimum higher.
    for (const char* minimum : {"1.5", "1.10", "1.4.2.0"}) {
        EXPECT_TRUE(AppVersionComparerService::IsBelow("1.4.2", minimum)) << minimum;
    }
    // Lower and equal minimums ask for no update, and neither does text that is no version: a
    // single part, five parts, a letter, a minus sign or a part too large for an int. A mistake in
    // the configuration thus locks nobody out.
    for (const char* minimum : {"1.4", "1.4.2", "", "9", "9.x", "9.-1", "9.1.1.1.1", "9.99999999999"}) {
        EXPECT_FALSE(AppVersionComparerService::IsBelow("1.4.2", minimum)) << minimum;
    }
}

}  // namespace

}  // namespace tests
