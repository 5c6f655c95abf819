/*
 * Plays the colony's main screen as a player would: taps go to widgets by path, the driver moves
 * the clock on, and what is shown is compared with the economy, the world, the saved records and
 * the sent analytics. Saves, ants and the popup recorder are put in place before StartColony,
 * while remote settings and resources are changed on the running game. The later tests put popups,
 * the shop or the map in front, complete a level underneath, and check which window follows and
 * when.
 */
#include "colony/screens/game_screen/game_screen_window.h"
#include "colony/screens/map/map_location_view.h"
#include "colony/screens/victory/victory_window_controller.h"
#include "core/flow/app_events_broadcaster.h"
#include "core/windows/windows_controller.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_data.h"
#include "services/analytics/analytics_names.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

using testing::ElementsAre;

class MainScreen : public ScreensTest {
protected:
    // The path is relative to the main screen, so widgets of other windows need driver.Tap or
    // TapWhenShown with their full path.
    void Tap(const std::string& button) { driver.Tap("MainScreenWindowView/" + button); }
};

TEST_F(MainScreen, AnUpgradeIsBoughtAtItsOldPriceAndOnlyWithEnoughFood) {
    StartColony();
    Tap("foodButton");
    // The whole stock is compared with the yield of one tap, so this also relies on the colony
    // starting without food.
    EXPECT_EQ(Held(ResourceType::food), Economy().TapFoodModel().FoodMultiplied());
    driver.Expect("MainScreenWindowView/labels", "+" + Held(ResourceType::food).ToLine());

    const std::array buttons = {"foodUpgradeButton", "antPowerButton", "refillLimitButton", "refillSpeedButton"};
    // The i-th button must belong to the i-th entry of Upgrades(), so a change of order in either
    // list breaks the pairs.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]);
        LevelUpgrade& upgrade = *Economy().Upgrades()[i];
        // The price is taken before the purchase because the cost moves with the level: the
        // analytics event must carry this old price, while the button already shows the next one.
        const SuperNumber price = upgrade.Cost();
        // One percent short must buy nothing, and the exact price below must be enough and leave
        // zero food.
        Resources().SetResource(ResourceType::food, price * 0.99f);
        Tap(buttons[i]);
        EXPECT_EQ(upgrade.Level(), 0);

        Resources().SetResource(ResourceType::food, price);
        Tap(buttons[i]);
        EXPECT_EQ(upgrade.Level(), 1);
        EXPECT_EQ(Held(ResourceType::food), 0);
        EXPECT_EQ(LastSent<std::string>("game_upgrade_item", Parameters::CoinMinus), price.ToLine());
        driver.Expect(fmt::format("MainScreenWindowView/{}/price", buttons[i]), upgrade.CostUI());
    }

    Resources().SetPermanentDNA();
    // The loop has left the food at zero and this upgrade at level 1, so the tap reaches level 2
    // without any food to pay for it. The refill must then stand at the raised limit.
    Economy().RefillLimitModel().SetFree(1);
    Tap("refillLimitButton");
    EXPECT_EQ(Economy().RefillLimitModel().Level(), 2);
    EXPECT_EQ(Held(ResourceType::refill), Economy().RefillLimitModel().Limit());
}

TEST_F(MainScreen, GrowingCostsRefillWaitsForItsCooldownAndEndsInAnAnt) {
    RecordPopups();
    StartColony();
    // One matches the single ant grown here; the last line expects exactly one social popup.
    Remote().instagramAntCount = 1;
    GrowAntModel& grow = Economy().GrowAntModel();
    EXPECT_EQ(driver.TextOf("MainScreenWindowView/growAntButton/step"), fmt::format("+{:.0f}%", grow.Fill()));
    // Worked out before the tap, while the stock and the cost are still those the tap will use.
    const SuperNumber left = Held(ResourceType::refill) - grow.Cost();
    Tap("growAntButton");
    EXPECT_EQ(Held(ResourceType::refill), left);
    // This second tap falls within the cooldown, so it must neither spend refill nor send another
    // event.
    Tap("growAntButton");
    EXPECT_EQ(Sent("game_upgrade_item"), 1);

    // Each round waits slightly longer than the cooldown so that its tap counts. The cap of 20
    // ends the loop if no ant ever comes, and the checks below then fail.
    for (int i = 0; i < 20 && grow.AntCount() == 0; ++i) {
        driver.Wait(grow.ClickCooldown() + 0.05);
        Tap("growAntButton");
    }
    EXPECT_NEAR(LastSent<float>("game_upgrade_item", Parameters::UpgradePercent), 1, 1e-5);
    driver.Expect("MainScreenWindowView/antCount", "1");
    // The label counts the ant at once, but the ant may join the army's active list some frames
    // later, so that is waited for.
    driver.Until([&] { return Army().ActiveAnts().size() == 1; });
    EXPECT_EQ(Sent("game_ant_born"), 1);
    EXPECT_THAT(popups.calls, ElementsAre("social"));
}

TEST_F(MainScreen, TheFirstLocationIsSparedAdsAndAFailedAdStepLeavesTheButtonsWorking) {
    RecordPopups();
    StartColony();
    AllowInterstitials();
    // Enough food for both purchases, so a missing ad cannot be explained by a purchase that
    // failed.
    Resources().SetResource(ResourceType::food, 1e6);
    Tap("antPowerButton");
    EXPECT_FALSE(driver.Sees("PlaceholderAds/continueButton"));

    // With the minimum lowered to 1 the same button now brings the ad, and the broken popup makes
    // the step after the ad fail. The food tap at the end proves that input was not left blocked.
    Remote().interMinLevel = 1;
    popups.isBroken = true;
    Tap("antPowerButton");
    TapWhenShown("PlaceholderAds/continueButton");
    driver.Wait(0.1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The popup is broken")));
    const SuperNumber before = Held(ResourceType::food);
    Tap("foodButton");
    EXPECT_GT(Held(ResourceType::food), before);
}

TEST_F(MainScreen, TabsChangeTheScreenBehindAnAdAndClearOfTheBanner) {
    RecordPopups();
    StartColony();
    AllowInterstitials();
    Tap("battleModeButton");
    EXPECT_TRUE(driver.Sees("MainScreenWindowView/battleModeButton/lock"));
    EXPECT_EQ(Sent("battle_open"), 0);

    Tap("mapButton");
    // The ad comes first: the map may open only after its continue button has been tapped.
    EXPECT_FALSE(driver.Sees("MapWindowView"));
    TapWhenShown("PlaceholderAds/continueButton");
    driver.Until("MapWindowView");
    EXPECT_FALSE(driver.Sees("MainScreenWindowView"));
    EXPECT_THAT(popups.calls, ElementsAre("no ads"));

    // A broadcast height of 75 must move the bar's minimum y to 75 on the screen, and one step
    // gives the layout its frame.
    driver.Resolve<AppEventsBroadcaster>().WorldIsLoaded(75);
    driver.Step();
    EXPECT_NEAR(driver.Visible("MapWindowView/bottomBar").GetRect().ScreenRect().min.y, 75, 0.1);
}

TEST_F(MainScreen, TheBannerWaitsForAsManyAntsAsTheBoostersNeed) {
    // Both runs wait the same 12 seconds, so the missing strip with two ants means the rule and
    // not the time. Quit ends each run so that the next one starts from the new number of ants.
    for (const int ants : {2, 3}) {
        GiveAnts(ants);
        StartColony();
        Remote().bannerEnabled = true;
        driver.Wait(12);
        EXPECT_EQ(driver.Sees("PlaceholderAds/strip"), ants == 3) << ants;
        EXPECT_EQ(Record<AdsData>().BannerSize > 0, ants == 3) << ants;
        driver.Quit();
    }
}

TEST_F(MainScreen, TheMapTravelsOnlyToLocationsThatAreOpen) {
    GiveSave(
        "WorldSaveData",
        R"({"LocationID": "Picnic", "LocationSaves": {"Forest": {"State": 3}, "Picnic": {"State": 2, "LevelNumber": 2}}})");
    StartColony();
    Tap("mapButton");
    EXPECT_TRUE(driver.Sees("MapWindowView/Forest/bonus") && driver.Sees("MapWindowView/Forest/road"));
    EXPECT_TRUE(driver.Sees("MapWindowView/Picnic/activeIndicator"));
    EXPECT_FALSE(driver.Sees("MapWindowView/Picnic/lock") || driver.Sees("MapWindowView/Garden/progress"));
    // Beach has no save of its own and still shows progress, while Garden shows none.
    driver.Expect("MapWindowView/Beach/progress", "40%");
    // A new unlock swaps the buttons: the unlock button takes the place of the one that travels.
    driver.Visible("MapWindowView/Picnic").Get<MapLocationView>().SetNewUnlock();
    driver.Step();
    EXPECT_TRUE(driver.Sees("MapWindowView/Picnic/unlockButton"));
    EXPECT_FALSE(driver.Sees("MapWindowView/Picnic/locationButton"));

    // Beach is not open, so its tap must leave the player in Picnic; Forest can be entered again.
    driver.Tap("MapWindowView/Beach/locationButton");
    EXPECT_EQ(World().CurrentLocationId(), "Picnic");
    driver.Tap("MapWindowView/Forest/locationButton");
    EXPECT_TRUE(driver.Sees("MapWindowView/loadingScreen"));
    driver.Until("MainScreenWindowView");
    EXPECT_EQ(World().CurrentLocation()->LocationId, "Forest");
}

TEST_F(MainScreen, ALevelEatenWhileAPopupOrAnotherScreenIsInFrontOpensItsVictoryOnceTheColonyIsBack) {
    StartColony();
    const auto victory = [&] { return driver.Resolve<WindowsController>().IsOpen<VictoryWindowController>(); };
    Tap("settingsButton");
    driver.Until("SettingsWindowView/closeButton");
    World().DebugCompleteLevel();
    // Three seconds give a victory that wrongly ignores the settings time to appear.
    driver.Wait(3);
    EXPECT_FALSE(victory()) << "Over the settings";
    TapWhenShown("SettingsWindowView/closeButton");
    driver.Until("VictoryWindowView/claimButton");
    TapWhenShown("VictoryWindowView/claimButton");
    // The first victory has to be gone before the shop opens, or the second half could mistake it
    // for its own.
    driver.UntilGone("VictoryWindowView", 20);

    Tap("storeButton");
    driver.Until("ShopWindowView/colonyButton");
    World().DebugCompleteLevel();
    driver.Wait(3);
    EXPECT_FALSE(victory()) << "Over the shop";
    TapWhenShown("ShopWindowView/colonyButton");
    driver.Until("VictoryWindowView/claimButton");
}

TEST_F(MainScreen, TheNoAdsOfferAfterTheWayBackWaitsForTheVictoryThatTheColonyOpens) {
    StartColony();
    Tap("storeButton");
    driver.Until("ShopWindowView/colonyButton");
    World().DebugCompleteLevel();
    driver.Wait(3);
    // Allowed only now, so that the way into the shop brings no ad and the way back does.
    AllowInterstitials();
    Remote().showNoAdsAfterEveryInterEnabled = true;
    TapWhenShown("ShopWindowView/colonyButton");
    TapWhenShown("PlaceholderAds/closeButton");
    driver.Until("VictoryWindowView/claimButton");
    // The offer gets two seconds to push in front of the victory, which it must not do; it is due
    // only after the claim.
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees("SalePopupView")) << "Over the victory";
    TapWhenShown("VictoryWindowView/claimButton");
    driver.Until("SalePopupView/declineButton", 20);
}

TEST_F(MainScreen, ALocationCompletedUnderAPopupWaitsForItAndThenTravelsOn) {
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelNumber": 4}}})");
    StartColony();
    while (Economy().ExperienceModel().Level() == 1) Economy().ExperienceModel().AddExp();
    // The loop above has just raised the experience level to 2, so a level-up window is in the
    // way. LevelNumber counts from zero and 4 is Forest's last, so this one level completes the
    // location.
    World().DebugCompleteLevel();
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees("MapWindowView")) << "The location's end waits for the level-up";
    TapWhenShown("LevelUpWindowView/plainButton");
    driver.Until("MapWindowView");
    // The map stands a moment with the next location open, before the ants march there.
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("MapWindowView/Picnic"));
    EXPECT_FALSE(driver.Sees("MapWindowView/loadingScreen"));
    // The next location is already saved as active before the journey to it begins.
    EXPECT_EQ(Record<WorldSaveData>().GetSave("Picnic").State, LocationState::active);
    driver.Until("MainScreenWindowView");
    EXPECT_EQ(World().CurrentLocationId(), "Picnic");
}

TEST_F(MainScreen, ALocationCompletedWithTheMapInFrontTravelsOn) {
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelNumber": 4}}})");
    StartColony();
    Tap("mapButton");
    driver.Until("MapWindowView");
    World().DebugCompleteLevel();
    // The map is in front from the start, so the change of location is what shows that the journey
    // took place.
    driver.Until([&] { return World().CurrentLocationId() == "Picnic"; });
    driver.Until("MainScreenWindowView");
    EXPECT_EQ(Record<WorldSaveData>().GetSave("Picnic").State, LocationState::active);
    // The whole stock equals one reward, so a reward paid twice would fail here.
    EXPECT_EQ(Held(ResourceType::gem), Remote().elementCompletedGems);
}

TEST_F(MainScreen, TheGameScreenLeadsToTheRestartWindowAndBack) {
    StartColony();
    auto shown = driver.Resolve<WindowsController>().ShowModalWindow<GameScreenWindowController>();
    for (const char* way : {"restartButton", "tapToRestartLabel", "continueButton"}) {
        SCOPED_TRACE(way);
        TapWhenShown("GameScreenWindowView/looseButton");
        // Tapping a point on the screen reaches whatever lies there, so the label is handled like
        // the two buttons.
        driver.TapAt(driver.Visible(fmt::format("RestartWindowView/{}", way)).Position());
        driver.Until("GameScreenWindowView");
        EXPECT_FALSE(driver.Sees("RestartWindowView"));
        EXPECT_THAT(TakeErrors(), ElementsAre("Please implement it!"));
    }
    AllowInterstitials();
    driver.Tap("GameScreenWindowView/interstitialButton");
    TapWhenShown("PlaceholderAds/continueButton");
    TapWhenShown("GameScreenWindowView/victoryButton");
    driver.Until("VictoryWindowView");
}

}  // namespace
}  // namespace tests
