/*
 * Checks the wheel of fortune from the bare draw of a sector up to whole sessions of opening,
 * spinning, taking prizes and closing. The WheelDraw and WheelTime tests call plain functions; the
 * Wheel fixture runs the game against a local server that stands in for the remote settings. Spins
 * come from a save and sectors from the served JSON, both set before StartColony. The wheel that
 * opens at the start was filled before those settings arrived, so tests of served sectors close it
 * and open it again. Later tests cover how the wheel and the welcome back take turns, and the
 * limits of spin counts, clock changes and remote values.
 */
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/skins/skins_model.h"
#include "boosters/wheel/wheel_prize_activator.h"
#include "boosters/wheel/wheel_prizes.h"
#include "boosters/wheel/wheel_window.h"
#include "boosters/wheel/wheel_window_model.h"
#include "boosters_fixture.h"
#include "colony/resources/game_resource_provider.h"
#include "core/windows/windows_controller.h"
#include "engine/math/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/loopback_server.h"

namespace tests {
namespace {

using testing::ElementsAre;

class Wheel : public BoostersTest {
protected:
    void SetUp() override {
        BoostersTest::SetUp();
        OnlyOffer({});
    }
    // Marks the tutorial as done as well, which keeps the forced first show and its special spin
    // button out of the test.
    void GiveSpins(int spins) {
        GiveSave("WheelSaveData", fmt::format(R"({{"IsTutorComplete": true, "Spins": {}}})", spins));
    }
    // Has to be called before StartColony, and may be called again between Quit and the next
    // start.
    void ServeConfig(const std::string& json) {
        server.Serve("/config", json);
        driver.host.options.config.values["remoteConfigUrl"] = server.Url("/config");
    }
    WheelWindowModel& Model() { return driver.Resolve<WheelWindowModel>(); }
    // The ids in sector order, as the model holds them at this moment and not as they were served.
    std::vector<std::string> SectorIds() {
        std::vector<std::string> ids;
        for (const WheelPrizeConfig* prize : Model().Prizes().GetPrizes()) ids.push_back(prize->prizeId);
        return ids;
    }
    /// The same prize in all eight sectors.
    void ServeEverySector(std::string_view id) {
        // The value of Wheel_Prizes is itself JSON inside a JSON string, so its quotes are
        // escaped: the server sends {"Wheel_Prizes": "{\"value\": [\"spin\", ...]}"}.
        const std::string ids =
            fmt::format("{}", fmt::join(std::vector<std::string>(8, fmt::format(R"(\"{}\")", id)), ", "));
        ServeConfig(fmt::format(R"({{"Wheel_Prizes": "{{\"value\": [{}]}}"}})", ids));
    }
    bool IsOpen() { return driver.Resolve<WindowsController>().IsOpen<WheelOfFortuneWindowController>(); }

    // Belongs to the fixture, so it goes on answering when a test quits the game and starts it
    // again.
    LoopbackServer server;
};

TEST(WheelDraw, OnlyWeightedSectorsWinAndNoWeightAtAllStillDraws) {
    // Sized before the pointers below are taken; growing the vector afterwards would leave them
    // dangling.
    std::vector<WheelPrizeConfig> prizes(8);
    std::vector<WheelPrizeConfig*> sectors;
    for (WheelPrizeConfig& prize : prizes) sectors.push_back(&prize);
    const auto all = [](const WheelPrizeConfig&) { return true; };
    prizes[2].prizeWeight = prizes[7].prizeWeight = 10;
    // A fixed seed makes each run draw the same sectors.
    Random random(7);
    std::array<int, 8> wins{};
    for (int i = 0; i < 2000; ++i) ++wins[static_cast<std::size_t>(DrawSector(sectors, random, all))];
    EXPECT_EQ(wins[2] + wins[7], 2000);
    // Sectors 2 and 7 hold 10 of the total weight of 20 each, so each should win about half of the
    // 2000 draws.
    EXPECT_NEAR(wins[2], 1000, 100);

    // With a total weight of 0 there are no shares to go by, yet a valid sector must still come
    // out, and not -1.
    prizes[2].prizeWeight = prizes[7].prizeWeight = 0;
    for (int i = 0; i < 100; ++i) {
        const int sector = DrawSector(sectors, random, all);
        EXPECT_TRUE(sector >= 0 && sector < 8);
    }
}

TEST(WheelDraw, APrizeThatCannotPayIsNeverDrawnAndWithNoneThereIsNoDraw) {
    std::vector<WheelPrizeConfig> prizes(8);
    std::vector<WheelPrizeConfig*> sectors;
    for (WheelPrizeConfig& prize : prizes) {
        prize.prizeWeight = 10;
        sectors.push_back(&prize);
    }
    prizes[3].type = PrizeType::Skin;
    // With 80 of a total of 150 this sector would win more than half of the draws if the filter
    // let it through, so 500 draws without it are telling.
    prizes[3].prizeWeight = 80;
    const auto noCards = [](const WheelPrizeConfig& prize) { return prize.type != PrizeType::Skin; };
    Random random(7);
    for (int i = 0; i < 500; ++i) EXPECT_NE(DrawSector(sectors, random, noCards), 3);
    // -1 means that no prize may be drawn. It is no index, so a caller has to test for it.
    EXPECT_EQ(DrawSector(sectors, random, [](const WheelPrizeConfig&) { return false; }), -1);
}

TEST(WheelTime, ShowsHoursAndMinutesOrMinutesAndSeconds) {
    // From an hour up the seconds are dropped: 7530 seconds are 2 hours, 5 minutes and 30 seconds,
    // shown as 02:05. Below an hour the same shape means minutes and seconds.
    EXPECT_EQ(WheelWindowModel::ConvertTime(2 * 3600 + 5 * 60 + 30), "02:05");
    EXPECT_EQ(WheelWindowModel::ConvertTime(4 * 60 + 30), "04:30");
    EXPECT_EQ(WheelWindowModel::ConvertTime(-5), "00:00");
}

TEST_F(Wheel, EachSectorSaysWhatItGivesInEveryLanguage) {
    GiveSpins(1);
    StartColony();
    driver.Until("WheelOfFortuneWindowView/noThanksButton");
    // Sectors 0 and 4 give food, whose amount the activator works out, so the expected text is
    // asked for and not written down.
    const std::string food = driver.Resolve<WheelPrizeActivator>().Amount(*Model().Prizes().GetPrizes()[0]).ToLine();
    const std::string feast = driver.Resolve<WheelPrizeActivator>().Amount(*Model().Prizes().GetPrizes()[4]).ToLine();
    std::vector<std::string> labels;
    for (int sector = 0; sector < 8; ++sector)
        labels.push_back(driver.TextOf(fmt::format("WheelOfFortuneWindowView/sector{}/label", sector)));
    EXPECT_THAT(labels, ElementsAre(food + " Food", "Gems 5", "Auto click", "Skin card", feast + " Food", "Free spin 1",
                                    "Gems 25", "Auto click"));

    for (const char* language : {"English", "Spanish", "German"}) {
        // The language changes while the window is open, so labels already on show have to be
        // translated and fitted again within one step.
        Game().localization.SetCurrentLanguage(language);
        driver.Step();
        for (int sector = 0; sector < 8; ++sector) {
            const auto& label =
                driver.Visible(fmt::format("WheelOfFortuneWindowView/sector{}/label", sector)).Get<Text>();
            EXPECT_FALSE(label.IsOverflowing()) << language << ": " << label.Shown();
            // Text shrinks to fit its sector, so not overflowing is not enough; it must also stay
            // readable.
            EXPECT_GT(label.FittedSize(), 24) << language << ": " << label.Shown();
        }
    }
}

TEST_F(Wheel, AShortOrBrokenSectorListLeavesEightAuthoredPrizes) {
    ServeConfig(R"({"Wheel_Prizes": "{\"value\": [\"spin\", \"nothing\", \"spin\"]}"})");
    StartColony();
    // Gives the served settings time to arrive.
    driver.Wait(1);
    // The unknown "nothing" and the five missing places are filled from the authored list in its
    // order, passing over ids already on the wheel. So food_small takes place 1, gems_small place
    // 3, "spin" is not added a third time, and auto_click_long finds no room.
    EXPECT_THAT(SectorIds(), ElementsAre("spin", "food_small", "spin", "gems_small", "auto_click", "skin_card",
                                         "food_big", "gems_big"));

    driver.Quit();
    // This JSON is cut off, so none of it is used, not even the "spin" that could be read. The
    // authored list stays whole and the log names the key.
    ServeConfig(R"({"Wheel_Prizes": "{\"value\": [\"spin\""})");
    StartColony();
    driver.Wait(1);
    EXPECT_GE(driver.host.log.Count("Wheel_Prizes"), 1);
    EXPECT_THAT(SectorIds(), ElementsAre("food_small", "gems_small", "auto_click", "skin_card", "food_big", "spin",
                                         "gems_big", "auto_click_long"));
}

TEST_F(Wheel, ASpinTurnsToItsPrizeAndPaysItOnceWhateverIsTappedMeanwhile) {
    ServeEverySector("gems_small");
    GiveSpins(1);
    StartColony();
    // The wheel that opened at the start was filled before the remote values came.
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.UntilGone("WheelOfFortuneWindowView");
    driver.Tap("MainScreenWindowView/wheel/button");
    EXPECT_THAT(SectorIds(), testing::Each("gems_small"));
    driver.Until("WheelOfFortuneWindowView/noThanksButton");
    // Both buttons are kept as references so that they can be pressed in mid-spin, when a tap
    // might find them hidden.
    const Button& spin = driver.Visible("WheelOfFortuneWindowView/freeSpinButton").Get<Button>();
    const Button& close = driver.Visible("WheelOfFortuneWindowView/noThanksButton").Get<Button>();
    driver.Tap("WheelOfFortuneWindowView/freeSpinButton");
    // A second press in the same spin. The single accept event and the 5 gems below show that it
    // has no effect.
    spin.OnClick();
    EXPECT_FALSE(driver.Sees("WheelOfFortuneWindowView/noThanksButton")) << "Closing is not offered in mid-spin";
    close.OnClick();
    driver.Wait(1);
    EXPECT_TRUE(IsOpen()) << "Closing in mid-spin would abandon it";
    EXPECT_EQ(Sent("offer_accept_popup"), 1);

    TapWhenShown("WheelResultWindowView/plainButton");
    EXPECT_EQ(Held(ResourceType::gem), 5);
    EXPECT_EQ(Model().Spins(), 0);
    // Spending the last spin starts the cooldown, and the gem button takes the place of the free
    // one.
    EXPECT_TRUE(Model().IsOnCooldown());
    EXPECT_TRUE(driver.Sees("WheelOfFortuneWindowView/gemSpinButton"));
    EXPECT_FALSE(driver.Sees("WheelOfFortuneWindowView/freeSpinButton"));

    // Sets the gems to exactly the cost, so they stand at 0 after paying and the final count is
    // the prize alone: 5 times the video multiplier.
    Resources().SetResource(ResourceType::gem, Model().SpinCost());
    driver.Tap("WheelOfFortuneWindowView/gemSpinButton");
    TapWhenShown("WheelResultWindowView/adsButton");
    driver.Until([&] { return !driver.Sees("WheelResultWindowView"); }, 10);
    EXPECT_EQ(Held(ResourceType::gem), 5 * Model().AdsMultiplier());
    EXPECT_EQ(Model().Spins(), 0) << "A gem spin spends no spin";
    driver.Tap("WheelOfFortuneWindowView/noThanksButton");
    driver.Until([&] { return !IsOpen(); });
}

TEST_F(Wheel, TheResultReadsThePrizeAndEachMultiplierAsNumbersInEveryLanguage) {
    ServeEverySector("auto_click");
    GiveSpins(1);
    StartColony();
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.UntilGone("WheelOfFortuneWindowView");
    driver.Tap("MainScreenWindowView/wheel/button");
    TapWhenShown("WheelOfFortuneWindowView/freeSpinButton");
    driver.Until("WheelResultWindowView/plainButton", 20);
    const std::string texts[] = {"amount/amount", "adsButton/label", "gemButton/label", "caption"};
    for (const char* language : {"English", "Spanish", "German"}) {
        // The result window stays open through the changes of language, so its texts are renewed
        // in place.
        Game().localization.SetCurrentLanguage(language);
        driver.Step();
        EXPECT_EQ(driver.TextOf("WheelResultWindowView/amount/amount"), "60") << language;
        EXPECT_EQ(driver.TextOf("WheelResultWindowView/adsButton/label"), fmt::format("x{}", Model().AdsMultiplier()));
        EXPECT_EQ(driver.TextOf("WheelResultWindowView/gemButton/label"), fmt::format("x{}", Model().GemMultiplier()));
        for (const std::string& text : texts) {
            const auto& shown = driver.Visible("WheelResultWindowView/" + text).Get<Text>();
            EXPECT_FALSE(shown.IsOverflowing()) << language << ": " << shown.Shown();
        }
    }
}

TEST_F(Wheel, WithEveryFreeSkinWonNoCardIsDrawnAndWithNothingElseTheSpinIsNotTaken) {
    // Seven sectors of cards and one of gems: an unfiltered draw could hardly miss the cards twice
    // running.
    ServeConfig(R"({"Wheel_Prizes": "{\"value\": [\"skin_card\", \"skin_card\", \"skin_card\", \"skin_card\", )"
                R"(\"skin_card\", \"skin_card\", \"skin_card\", \"gems_small\"]}"})");
    GiveSpins(3);
    StartColony();
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.UntilGone("WheelOfFortuneWindowView");
    auto& skins = driver.Resolve<SkinsModel>();
    for (auto& [skin, progress] : Record<SkinsData>().SkinsProgress) {
        const SkinsModel::SkinSettings* settings = skins.FindSettings(skin);
        // FindSettings gives a null pointer for a skin without settings. Paid and already won
        // skins are left alone.
        if (settings && !settings->IsPaid() && progress.IsLocked()) skins.UnlockSkin(skin);
    }
    // The rest of the test rests on this: no skin is left that a card could go to.
    ASSERT_FALSE(driver.Resolve<AntWithChestBonusModel>().HasCardsToGive());
    auto& resources = driver.Resolve<GameResourceProvider>();
    const SuperNumber gems = resources.GetResourceValue(ResourceType::gem);
    driver.Tap("MainScreenWindowView/wheel/button");
    for (int spin = 0; spin < 2; ++spin) {
        TapWhenShown("WheelOfFortuneWindowView/freeSpinButton");
        TapWhenShown("WheelResultWindowView/plainButton");
        driver.UntilGone("WheelResultWindowView");
    }
    // Two spins of 5 gems each make 10 more than before.
    EXPECT_EQ(resources.GetResourceValue(ResourceType::gem), gems + SuperNumber(2 * 5.f)) << "Gems, never a card";

    // With nothing but cards on the wheel, a spin is not taken at all.
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.UntilGone("WheelOfFortuneWindowView");
    // Turns the only sector that could pay into another card, while the wheel is closed. Opening
    // it again then finds nothing to draw.
    Model().Prizes().GetPrizeById("gems_small")->type = PrizeType::Skin;
    driver.Tap("MainScreenWindowView/wheel/button");
    TapWhenShown("WheelOfFortuneWindowView/freeSpinButton");
    driver.Wait(3);
    EXPECT_FALSE(driver.Sees("WheelResultWindowView"));
    // Two of the three spins were used above; the third must not be lost to a press that pays
    // nothing.
    EXPECT_EQ(Model().Spins(), 1);
    EXPECT_FALSE(driver.Visible("WheelOfFortuneWindowView/freeSpinButton").Get<Button>().interactable)
        << "A spin that nothing could pay is not offered";
}

TEST_F(Wheel, ASkinPrizeGivesCardsOfTheSkinThatItShowed) {
    ServeEverySector("skin_card");
    GiveSpins(2);
    StartColony();
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.UntilGone("WheelOfFortuneWindowView");
    driver.Tap("MainScreenWindowView/wheel/button");
    const auto& chest = driver.Resolve<AntWithChestBonusModel>();
    // Counts the cards of whichever skin the chest names at the time of the call. The counts to
    // compare with are therefore taken once the result is up and the skin of that spin is settled.
    const auto cards = [&] { return Record<SkinsData>().SkinsProgress[chest.Skin()].GetTotalCards(); };

    TapWhenShown("WheelOfFortuneWindowView/freeSpinButton");
    driver.Until("WheelResultWindowView/caption");
    // The card on show is that of the skin it goes to.
    const SkinsModel::SkinSettings& won = driver.Resolve<SkinsModel>().SettingsOf(chest.Skin());
    EXPECT_EQ(driver.Visible("WheelResultWindowView/showcase/icon").Get<Image>().Sprite(), won.Art());
    EXPECT_EQ(driver.TextOf("WheelResultWindowView/caption"), Game().localization.Translate(won.NameTerm()));
    const int before = cards();
    TapWhenShown("WheelResultWindowView/plainButton");
    // The plain button gives a single card; the video button further down multiplies it.
    EXPECT_EQ(cards(), before + 1);

    TapWhenShown("WheelOfFortuneWindowView/freeSpinButton");
    driver.Until("WheelResultWindowView/caption");
    const int again = cards();
    TapWhenShown("WheelResultWindowView/adsButton");
    driver.UntilGone("WheelResultWindowView", 10);
    EXPECT_EQ(cards(), again + Model().AdsMultiplier());
}

TEST_F(Wheel, AfterTimeAwayTheStartChainOffersTheEarningsAndThenTheWheel) {
    GiveSpins(1);
    StartColony();
    // Closed without spinning, so the one spin is still there for the next start to offer.
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.Until([&] { return !IsOpen(); });

    driver.Quit();
    // The clock moves on while the game is shut, so the next start finds an hour of absence.
    driver.host.clock.now = driver.host.clock.now.AddSeconds(3600);
    StartColony();
    driver.Until("WelcomeBackWindowView/plainButton");
    // A second is allowed for the wheel to open wrongly over the welcome.
    driver.Wait(1);
    EXPECT_FALSE(IsOpen());
    TapWhenShown("WelcomeBackWindowView/plainButton");
    driver.Until("WheelOfFortuneWindowView/freeSpinButton");
}

TEST_F(Wheel, TheForcedFirstShowAndTheStartChainOpenOneWheelAndItsTutorialSpinEndsTheForcing) {
    GiveSave("WheelSaveData", R"({"IsTutorComplete": false, "Spins": 1})");
    StartColony();
    driver.Until("WheelOfFortuneWindowView/fakeFreeSpinButton");
    driver.Wait(1);
    // Both the forced show and the start chain have cause to open a wheel here. A count of 3 would
    // mean that each opened its own.
    EXPECT_EQ(driver.Resolve<WindowsController>().OpenedWindows().size(), 2) << "One wheel over the main screen";
    TapWhenShown("WheelOfFortuneWindowView/fakeFreeSpinButton");
    TapWhenShown("WheelResultWindowView/plainButton");
    EXPECT_TRUE(Model().IsTutorComplete());
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");

    driver.Quit();
    StartColony();
    // Waits long enough for either of them to open a wheel, which neither may do once the tutorial
    // spin is done.
    driver.Wait(3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(Wheel, TimeAwayWithTheForcedWheelOpenOffersTheEarningsOnceTheWheelHasClosed) {
    GiveSave("WheelSaveData", R"({"IsTutorComplete": false, "Spins": 1})");
    StartColony();
    driver.Until("WheelOfFortuneWindowView/fakeFreeSpinButton");
    // The game goes away with the wheel still open, so the earnings are due while another window
    // is in the way.
    driver.Away(3600);
    driver.Wait(3);
    EXPECT_FALSE(driver.Sees("WelcomeBackWindowView")) << "Over the wheel";
    TapWhenShown("WheelOfFortuneWindowView/fakeFreeSpinButton");
    TapWhenShown("WheelResultWindowView/plainButton");
    // The result closes before the wheel does; the welcome has to wait for the wheel too.
    EXPECT_FALSE(driver.Sees("WelcomeBackWindowView")) << "Over the wheel's result";
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    driver.Until("WelcomeBackWindowView/plainButton");
    EXPECT_FALSE(IsOpen());
}

TEST_F(Wheel, TheForcedFirstShowWaitsForTheStartChainAndMayBeItsWheel) {
    // The outcome must be the same whether or not the save holds a spin.
    for (const int spins : {0, 1}) {
        SCOPED_TRACE(spins);
        const std::string wheel = fmt::format(R"({{"IsTutorComplete": false, "Spins": {}}})", spins);
        GiveSave("WheelSaveData", wheel);
        StartColony();
        TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
        driver.Until([&] { return !IsOpen(); });
        driver.Quit();

        // The save is given afresh, so that the second run starts from the same state whatever the
        // first one wrote.
        GiveSave("WheelSaveData", wheel);
        driver.host.clock.now = driver.host.clock.now.AddSeconds(3600);
        StartColony();
        const auto& windows = driver.Resolve<WindowsController>();
        bool stacked = false;
        // Samples the number of open windows at each poll and remembers whether there were ever
        // more than the main screen and one other. It returns false so that, joined with || to the
        // awaited condition, it does not end the wait.
        const auto oneAtATime = [&] {
            stacked = stacked || windows.OpenedWindows().size() > 2;
            return false;
        };
        driver.Until([&] { return oneAtATime() || driver.Sees("WelcomeBackWindowView/plainButton"); });
        driver.Wait(1);
        // One more sample after the wait, during which nothing was watching.
        oneAtATime();
        EXPECT_FALSE(IsOpen());
        TapWhenShown("WelcomeBackWindowView/plainButton");
        driver.Until([&] { return oneAtATime() || driver.Sees("WheelOfFortuneWindowView/fakeFreeSpinButton"); });
        EXPECT_FALSE(stacked) << "Two windows over the main screen";
        TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
        driver.Until([&] { return !IsOpen(); });
        driver.Wait(3);
        EXPECT_FALSE(IsOpen()) << "The forced show comes once a run";
        driver.Quit();
    }
}

TEST_F(Wheel, ASpinCountAtTheTopOfItsRangeTakesMoreSpinsWithoutWrapping) {
    GiveSpins(std::numeric_limits<int>::max());
    StartColony();
    Model().AddSpins(5);
    // The maximum plus 5 would wrap to a negative count; it stays at the maximum instead.
    EXPECT_EQ(Model().Spins(), std::numeric_limits<int>::max());
    Model().SpendSpin();
    // The 5 spins beyond the range are not remembered, so spending one brings the count just below
    // the maximum.
    EXPECT_EQ(Model().Spins(), std::numeric_limits<int>::max() - 1);
}

TEST_F(Wheel, TheFreeSpinComesBackAfterItsCooldownAndNoSoonerWithTheClockSetBack) {
    GiveSpins(1);
    StartColony();
    TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
    // Spends the spin through the model, since only the cooldown matters here and not the prize.
    Model().SpendSpin();
    EXPECT_TRUE(Model().IsOnCooldown());
    driver.Away(-30 * 24 * 3600);
    driver.Wait(1);
    EXPECT_EQ(Model().Spins(), 0);
    // Back to the true time, seconds later.
    driver.Away(30 * 24 * 3600);
    driver.Wait(1);
    EXPECT_EQ(Model().Spins(), 0);
    // Four hours and a minute of real absence outlast the cooldown.
    driver.Away(4 * 3600 + 60);
    driver.Wait(1);
    EXPECT_EQ(Model().Spins(), 1);
    EXPECT_FALSE(Model().IsOnCooldown());
}

TEST_F(Wheel, ANewPlayerTakesNoSpinsFromARemoteCountBelowZero) {
    // The number of free spins in the authored settings; the test has to change along with them.
    constexpr int Authored = 2;
    // The lowest int as a count of spins and 0 as a multiplier both lie outside the accepted
    // ranges.
    ServeConfig(R"({"WheelWindow_freeSpins": -2147483648, "WheelWindow_adsMultiplier": 0})");
    StartColony();
    driver.Wait(1);
    // The first session is there only to fetch the remote values, so that the next one has them
    // from its start.
    driver.Quit();
    // A new player on a device that has the remote values from before.
    GiveSave("WheelSaveData", R"({"IsTutorComplete": true, "Spins": -1})");
    StartColony();
    // The -1 in the save is replaced by the count of free spins from the settings, which is the
    // authored one because the remote value was refused.
    EXPECT_EQ(Model().Spins(), Authored);
    EXPECT_GE(driver.host.log.Count(R"("WheelWindow_freeSpins" is ignored: -2147483648 is out of)"), 1);
    EXPECT_GE(driver.host.log.Count(R"("WheelWindow_adsMultiplier" is ignored: 0 is out of)"), 1);
}

}  // namespace
}  // namespace tests
