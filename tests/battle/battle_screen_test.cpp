/*
 * Plays the battle screen as a player would, by tapping controls found by their address, and
 * compares what is shown with the models behind it. A test gives its saves, opens the battle from
 * the colony, then taps, waits for the windows to change and reads labels, levels and sent events.
 * The waits matter, because a window needs time to come and go and a look at the screen does not
 * wait for it. A test that needs a second starting point quits the game, writes new saves and
 * opens the battle again.
 */
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_levels.h"
#include "battle/flow/battle_main_event_manager.h"
#include "battle/nests/nest_model.h"
#include "battle/powerups/battle_booster_models.h"
#include "battle/screens/battle_game_window.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "battle/widgets/battle_hud_widgets.h"
#include "battle/widgets/upgrade_widget.h"
#include "colony/tutorials/tutor_save_data.h"
#include "core/flow/app_events_broadcaster.h"
#include "engine/ui/controls/button.h"
#include "services/ads/ads_data.h"
#include "services/analytics/analytics_names.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

using namespace battle;

// The widgets that stand around the arena together. The skip widget is left out, since it comes up
// after losses.
constexpr std::array Widgets = {"BattleUpgradeWidgetView", "BattleProgressWidgetView", "BattleCurrencyWidgetView",
                                "BattleHealthWidgetView"};

/// A player past the tutorial whose colony has opened the battle, and who has seen its tutorial.
class BattleScreen : public ScreensTest {
protected:
    // These saves are written before the game starts. A test that wants the battle tutorial to
    // appear writes over the second one.
    void SetUp() override {
        ScreensTest::SetUp();
        GiveSave("ExperienceSaveData", R"({"LocationSaves": {"Forest": {"Level": 3}}})");
        GiveSave("BattleModeTutorSaveData", R"({"IsComplete": true})");
    }
    /// From the colony's bottom bar.
    void OpenBattle() {
        StartColony();
        TapWhenShown("MainScreenWindowView/battleModeButton");
        driver.Until("BattleGameWindowView/fightButton");
        // The button can be seen before the screen has finished coming in, and a tap or a
        // measurement needs it at rest.
        driver.Wait(0.5);
    }
    // Used to check that the screen has been left: a single widget left behind fails that, while
    // the negation of SeesAllWidgets would let three of them stay.
    bool SeesAnyWidget() {
        return std::ranges::any_of(Widgets, [&](const char* widget) { return driver.Sees(widget); });
    }
    bool SeesAllWidgets() {
        return std::ranges::all_of(Widgets, [&](const char* widget) { return driver.Sees(widget); });
    }
    /// A fight that ended in a loss, as the arena announces it.
    void Lose() {
        // Announces the loss without a fight, so no time is spent on one. The windows that follow
        // are the real ones and are tapped through back to the battle screen.
        driver.Resolve<IBattleMainEventManager>().FireBattleComplete(false);
        driver.Wait(1);
        // The offer to revive may or may not come before the loss window, so it is declined if it
        // is there. The wait above gives it time to appear, as Sees looks just once.
        if (driver.Sees("BattleReviveWindowView")) TapWhenShown("BattleReviveWindowView/continueButton");
        TapWhenShown("BattleLoseWindowView/plainButton");
        driver.Until("BattleGameWindowView/fightButton");
        driver.Wait(0.5);
    }
    // Card("hpButton", "priceBox/free") reads BattleUpgradeWidgetView/hpButton/priceBox/free.
    std::string Card(const std::string& card, const std::string& part) {
        return driver.TextOf("BattleUpgradeWidgetView/" + card + "/" + part);
    }
    // Resolved at each call and not kept, because some tests quit and start the game again, and a
    // kept reference would point into the game that has ended.
    PlayerUpgradeProgressModel& Upgrades() { return driver.Resolve<PlayerUpgradeProgressModel>(); }
    BattleCurrencyProgressModel& Sugar() { return driver.Resolve<BattleCurrencyProgressModel>(); }
    IBattleLevelProgress& Level() { return driver.Resolve<IBattleLevelProgress>(); }
};

TEST_F(BattleScreen, ItShowsTheArenaWithItsWidgetsAndAFightClearsThemUntilItEnds) {
    OpenBattle();
    EXPECT_EQ(Sent(Events::BattleOpen), 1);
    EXPECT_TRUE(SeesAllWidgets());
    EXPECT_FALSE(driver.Sees("MainScreenWindowView"));
    EXPECT_FALSE(driver.Sees("BattleSkipWidgetView"));

    // Held from before the tap, so that OnClick can be called on the button itself while the
    // screen is already leaving. Three clicks must start one battle.
    const Button& fight = driver.Visible("BattleGameWindowView/fightButton").Get<Button>();
    driver.Tap("BattleGameWindowView/fightButton");
    fight.OnClick();  // Two more taps, before the screen has gone.
    fight.OnClick();
    EXPECT_EQ(Sent(Events::StartBattle), 1);
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("BattleGameWindowView"));
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView"));
    // The health bars stay for the fight while the upgrades go.
    ASSERT_TRUE(driver.Sees("BattleHealthWidgetView"));
    const std::string full = driver.TextOf("BattleHealthWidgetView/enemyHealthBar/label");
    // The label changes with the first harm done to the enemy, which proves that the fight runs
    // behind the screen.
    driver.Until([&] { return driver.TextOf("BattleHealthWidgetView/enemyHealthBar/label") != full; }, 30);

    // The first fight is won.
    driver.Until("BattleVictoryNormalWindowView/claim", 90);
    TapWhenShown("BattleVictoryNormalWindowView/plainButton");
    driver.Until("BattleGameWindowView/fightButton", 10);
    EXPECT_EQ(Sent(Events::CompleteBattle), 1);
    driver.Wait(0.5);
    EXPECT_TRUE(SeesAllWidgets());
    // Compared with the model of the level that has just been loaded, so a bar that kept the
    // beaten army's value would fail.
    EXPECT_EQ(driver.TextOf("BattleHealthWidgetView/enemyHealthBar/label"),
              driver.Resolve<INestModelInfo>().EnemyTotalPower().ToLine())
        << "The next army stands whole";
}

TEST_F(BattleScreen, AnUpgradeCardChargesThePriceItShowsOrSpendsAFreeLevel) {
    GiveSave("PlayerUpgradeProgressData", R"({"ant_health_free_clicks": 1})");
    OpenBattle();
    // Both prices are read before anything is bought, as a purchase raises the price of its own
    // card.
    const SuperNumber antPrice = Upgrades().CurrentAntCost();
    const SuperNumber powerPrice = Upgrades().CurrentPowerCost();
    EXPECT_EQ(Card("antButton", "priceBox/price"), antPrice.ToLine());
    driver.Tap("BattleUpgradeWidgetView/powerButton");
    EXPECT_EQ(Upgrades().PowerLevel(), 0) << "Without sugar a tap does nothing";

    // Exactly enough for both.
    Sugar().AddCurrency(antPrice + powerPrice);
    driver.Tap("BattleUpgradeWidgetView/powerButton");
    EXPECT_EQ(Upgrades().PowerLevel(), 1);
    EXPECT_EQ(Sugar().SoftCurrency(), antPrice);
    // The card counts from 1, so level 1 reads as the second.
    EXPECT_EQ(Card("powerButton", "level"), "lvl.2");
    EXPECT_EQ(Card("powerButton", "priceBox/price"), Upgrades().CurrentPowerCost().ToLine());
    driver.Tap("BattleUpgradeWidgetView/antButton");
    EXPECT_EQ(Upgrades().AntsLevel(), 1);
    EXPECT_EQ(Sugar().SoftCurrency(), SuperNumber());
    EXPECT_EQ(driver.TextOf("BattleCurrencyWidgetView/amount"), "0");

    // A free level waits on the health card, whatever the sugar.
    EXPECT_EQ(Card("hpButton", "priceBox/free"), "Free x 1");
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/hpButton/priceBox/price"));
    // The sugar is at zero by now, so this level can come from the free click alone. Once it is
    // spent, the card goes back to showing a price.
    driver.Tap("BattleUpgradeWidgetView/hpButton");
    EXPECT_EQ(Upgrades().HealthLevel(), 1);
    EXPECT_EQ(Upgrades().HealthFreeClicks(), 0);
    EXPECT_EQ(Card("hpButton", "priceBox/price"), Upgrades().CurrentHealthCost().ToLine());

    // The maximum comes from the running game's config, so it is read before quitting and then
    // written into the save for the next start.
    const int most = Upgrades().Config().antUpgrade.maxLevel;
    ASSERT_GT(most, 0);
    driver.Quit();
    GiveSave("PlayerUpgradeProgressData", fmt::format(R"({{"ant_count_level": {}}})", most));
    // 999 times 1000 to the power of 3. With that much sugar, a tap that buys nothing can be put
    // down to the maximum.
    GiveSave("BattleCurrencyProgressData", R"({"soft_currency": {"Value": 999, "NotationInt": 3}})");
    OpenBattle();
    EXPECT_TRUE(driver.Sees("BattleUpgradeWidgetView/antButton/maxBox"));
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/antButton/priceBox"));
    EXPECT_EQ(Card("antButton", "level"), fmt::format("lvl.{}", most + 1));
    driver.Tap("BattleUpgradeWidgetView/antButton");
    EXPECT_EQ(Upgrades().AntsLevel(), most);

    // The free look, which no refresh chooses: neither box, and a tap that buys nothing however much sugar there is.
    auto& power = driver.Visible("BattleUpgradeWidgetView/powerButton").Get<UpgradeButton>();
    // The state is set by hand, through the factory the game uses. The power level is 0 again
    // here, because the new save names the ant level alone.
    power.ChangeButtonState(driver.Resolve<UpgradeButtonStateFactory>().CreateFreeState(power));
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/powerButton/priceBox"));
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/powerButton/maxBox"));
    EXPECT_EQ(Card("powerButton", "level"), "lvl.1");
    driver.Tap("BattleUpgradeWidgetView/powerButton");
    EXPECT_EQ(Upgrades().PowerLevel(), 0);
}

TEST_F(BattleScreen, ThreeLossesInARowOfferTheSkipForAVideoUntilAWin) {
    OpenBattle();
    Lose();
    Lose();
    // Two losses are not enough; the third brings the offer and a fourth must not take it away.
    EXPECT_FALSE(driver.Sees("BattleSkipWidgetView"));
    Lose();
    driver.Until("BattleSkipWidgetView/skipButton");
    Lose();
    driver.Until("BattleSkipWidgetView/skipButton");

    driver.Wait(0.5);
    driver.Tap("BattleSkipWidgetView/skipButton");
    driver.Until("BattleVictoryNormalWindowView/claim", 30);
    TapWhenShown("BattleVictoryNormalWindowView/plainButton");
    // A skip counts as a win, so the level goes from 0 to 1 and the row of losses is over.
    driver.Until([&] { return Level().Level() == 1; }, 30);
    EXPECT_EQ(Sent(Events::SkipBattle), 1);
    driver.Until("BattleGameWindowView/fightButton", 30);
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("BattleSkipWidgetView")) << "A win starts the count again";

    // With rewards free of videos there is no skip, however often the player loses.
    Record<AdsData>().FreeReward = true;
    for (int i = 0; i < 4; ++i) Lose();
    EXPECT_FALSE(driver.Sees("BattleSkipWidgetView"));
}

TEST_F(BattleScreen, ItsBottomBarLeavesForTheOtherScreensAndTheSettingsOpenOverIt) {
    OpenBattle();
    // The screen and its widgets stand above a banner alike.
    const auto bottom = [&](std::string_view address) { return driver.Visible(address).GetRect().ScreenRect(); };
    // The resting places are measured first, because what counts below is the distance moved and
    // not the position.
    const float bar = bottom("BattleGameWindowView/bottomBar").min.y;
    const float cards = bottom("BattleUpgradeWidgetView/cards").min.y;
    driver.Resolve<AppEventsBroadcaster>().WorldIsLoaded(90);
    driver.Step();
    // Bar and cards belong to different windows, so both must rise by the same amount, within half
    // a unit, or they would overlap or drift apart.
    EXPECT_NEAR(bottom("BattleGameWindowView/bottomBar").min.y - bar,
                bottom("BattleUpgradeWidgetView/cards").min.y - cards, 0.5f);
    // Two things that had not moved at all would pass the line above.
    EXPECT_NE(bottom("BattleGameWindowView/bottomBar").min.y, bar);
    // Puts both back down, so that the taps below meet the usual layout.
    driver.Resolve<AppEventsBroadcaster>().WorldIsLoaded(0);

    driver.Tap("BattleGameWindowView/settingsButton");
    TapWhenShown("SettingsWindowView/closeButton");
    driver.UntilGone("SettingsWindowView");
    EXPECT_TRUE(SeesAllWidgets());

    driver.Tap("BattleGameWindowView/skinButton");
    driver.Until("SkinsWindowView");
    // The skins take the widgets away without counting as a departure. The shop then makes the
    // count 1 and the colony 2.
    EXPECT_FALSE(SeesAnyWidget());
    EXPECT_EQ(Sent(Events::BattleClose), 0) << "Only the map, the shop and the colony report the leaving";

    TapWhenShown("SkinsWindowView/bottomBar/battleModeButton");
    driver.Until("BattleGameWindowView/fightButton");
    driver.Wait(0.5);
    EXPECT_TRUE(SeesAllWidgets());
    driver.Tap("BattleGameWindowView/storeButton");
    driver.Until("ShopWindowView");
    EXPECT_EQ(Sent(Events::BattleClose), 1);
    TapWhenShown("ShopWindowView/battleModeButton");
    driver.Until("BattleGameWindowView/fightButton");
    driver.Wait(0.5);
    EXPECT_TRUE(SeesAllWidgets());

    driver.Tap("BattleGameWindowView/colonyButton");
    driver.Until("MainScreenWindowView/foodButton");
    EXPECT_EQ(Sent(Events::BattleClose), 2);
    EXPECT_FALSE(SeesAnyWidget());
    // The food is tapped to show that the colony's screen really takes taps again, and not just
    // that it can be seen.
    const SuperNumber food = driver.Resolve<GameResourceProvider>().GetResourceValue(ResourceType::food);
    driver.Tap("MainScreenWindowView/foodButton");
    EXPECT_GT(driver.Resolve<GameResourceProvider>().GetResourceValue(ResourceType::food), food);
}

TEST_F(BattleScreen, ARunningOfferOfFreeLevelsGoesWhenItsTimeIsUpOrItIsTaken) {
    OpenBattle();
    BattleFreeUpgradeBooster& offer = driver.Resolve<BattleBoosterModelContainer>().FreeUpgradeModel();
    offer.SetAvailable("power");
    // The card takes up the offer in the next frame.
    driver.Step();
    EXPECT_TRUE(driver.Sees("BattleUpgradeWidgetView/powerButton/freeOffer"));
    EXPECT_EQ(Card("powerButton", "freeOffer/offerText"), fmt::format("Free x {}", offer.FreeClicksOffered()));
    // With D for the offer's duration, this leaves 1.5 seconds. The time away is not counted, so
    // one more second brings it to D - 0.5, with the offer still there, and the next to D + 0.5,
    // when it has gone.
    driver.Wait(offer.OfferDuration() - 1.5);
    // Time away neither ends the offer nor starts it afresh.
    driver.Away(3 * offer.OfferDuration());
    EXPECT_TRUE(driver.Sees("BattleUpgradeWidgetView/powerButton/freeOffer"));
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("BattleUpgradeWidgetView/powerButton/freeOffer"));
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/powerButton/freeOffer"));

    offer.SetAvailable("health");
    driver.Step();
    driver.Tap("BattleUpgradeWidgetView/hpButton/freeOffer");
    // The offer goes at the tap, before the reward has come, so it can't be taken twice. The free
    // levels follow later, hence the wait.
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/hpButton/freeOffer"));
    driver.Until([&] { return Upgrades().HealthFreeClicks() > 0; }, 30);
    EXPECT_EQ(Upgrades().HealthFreeClicks(), offer.FreeClicksOffered());
    driver.Wait(0.5);
    EXPECT_EQ(Card("hpButton", "priceBox/free"), fmt::format("Free x {}", offer.FreeClicksOffered()));

    offer.SetAvailable("count");
    // This name belongs to no card. After the fight's end the ant card must not show the offer
    // made for it just before.
    offer.SetAvailable("nothing");
    driver.Resolve<IBattleMainEventManager>().FireBattleComplete(true);
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/antButton/freeOffer"));
}

TEST_F(BattleScreen, AnOfferOfFreeLevelsGoesOnceItsUpgradeIsAtItsMaximum) {
    OpenBattle();
    // The game is opened once just to learn the maximum, then started again one level below it.
    const int most = Upgrades().Config().antUpgrade.maxLevel;
    ASSERT_GT(most, 0);
    driver.Quit();
    GiveSave("PlayerUpgradeProgressData", fmt::format(R"({{"ant_count_level": {}}})", most - 1));
    GiveSave("BattleCurrencyProgressData", R"({"soft_currency": {"Value": 999, "NotationInt": 3}})");
    OpenBattle();
    driver.Resolve<BattleBoosterModelContainer>().FreeUpgradeModel().SetAvailable("count");
    driver.Step();
    EXPECT_TRUE(driver.Sees("BattleUpgradeWidgetView/antButton/freeOffer"));
    // The sugar given covers the last level. The offer still has time to run, but with the card at
    // its maximum it must go at once.
    driver.Tap("BattleUpgradeWidgetView/antButton");
    EXPECT_EQ(Upgrades().AntsLevel(), most);
    driver.Step();
    EXPECT_TRUE(driver.Sees("BattleUpgradeWidgetView/antButton/maxBox"));
    EXPECT_FALSE(driver.Sees("BattleUpgradeWidgetView/antButton/freeOffer")) << "Its video would give nothing";
}

TEST_F(BattleScreen, TheRoadmapRunsToTheSecondBossAndStartsAgainAfterIt) {
    GiveSave("BattleLevelProgressData", R"({"current_level": 6})");
    OpenBattle();
    // Reads the roadmap off the screen as text, with an exclamation mark for a boss. A boss step
    // has no label of its own to go by, so it is known by its width.
    const auto steps = [&] {
        std::vector<std::string> shown;
        for (const ProgressStep* step :
             driver.Visible("BattleProgressWidgetView").Get<BattleProgressWidgetView>().Bar().Steps()) {
            const bool isBoss = step->GetNode().GetRect().sizeDelta.x > 90;
            shown.push_back(step->Find<Text>("number")->Shown() + (isBoss ? "!" : ""));
        }
        return shown;
    };
    // The position of the current level in that list, counted from zero.
    const auto active = [&] { return driver.Resolve<BattleProgressWidgetModel>().GetRoadmapStep(); };
    // The levels since the last boss, the current one, and two bosses ahead; the player counts from 1.
    EXPECT_THAT(steps(), testing::ElementsAre("6", "7", "8", "9", "10!", "11", "12", "13", "14", "15!"));
    // Level 6 is the player's 7. The last boss was 5, so the list begins at 6 and the current
    // level is its second entry.
    EXPECT_EQ(active(), 1);

    // The player's 15 is the second boss and the last entry, so the same ten steps still serve.
    // The level after it starts a new list, in which it comes first.
    Level().SaveLevelNumber(14);
    EXPECT_EQ(active(), 9);
    EXPECT_EQ(steps().size(), 10);
    Level().SaveLevelNumber(15);
    EXPECT_THAT(steps(), testing::ElementsAre("16", "17", "18", "19", "20!", "21", "22", "23", "24", "25!"));
    EXPECT_EQ(active(), 0);
    driver.Quit();
    OpenBattle();
    EXPECT_EQ(steps().front(), "16") << "The roadmap is kept";

    // On a boss level with no roadmap kept, the boss counts as the first of the two.
    driver.Quit();
    GiveSave("BattleLevelProgressData", R"({"current_level": 9})");
    // The roadmap from the first part is still saved and would be shown again, so it is cleared
    // along with the change of level. The player's 10 is then the fifth entry of a list that
    // starts at 6.
    GiveSave("BattleRoadmapData", "{}");
    OpenBattle();
    EXPECT_THAT(steps(), testing::ElementsAre("6", "7", "8", "9", "10!", "11", "12", "13", "14", "15!"));
    EXPECT_EQ(active(), 4);
}

TEST_F(BattleScreen, AFirstVisitPointsAtTheFightButtonUntilItIsTapped) {
    // Takes back the finished tutorial that the fixture has saved.
    GiveSave("BattleModeTutorSaveData", "{}");
    OpenBattle();
    driver.Until("TutorialPointer/finger", 5);
    EXPECT_EQ(driver.TextOf("TutorialPointer/bubble/text"), "Tap to start the fight!");
    driver.Tap("BattleGameWindowView/fightButton");
    // One tap has two listeners, the screen and the tutorial. The pointer must not swallow it, and
    // the tutorial must be finished and saved by it.
    EXPECT_EQ(Sent(Events::StartBattle), 1) << "The screen starts the fight on the same tap";
    EXPECT_TRUE(Record<colony::BattleModeTutorSaveData>().IsComplete);
    EXPECT_FALSE(driver.Sees("TutorialPointer/finger"));
}

TEST_F(BattleScreen, ALoaderOfTheInterfaceOpensTheBattleScreenWhenItIsFirstEnabled) {
    StartColony();
    Game().assets.Provide("test/battle_loader.json", R"({"BattleUISceneLoader": {}})");
    // Created inactive, so that creating the loader and enabling it can be told apart. The wait
    // after it shows that creating it opens nothing.
    Node& loader = Game().scenes.Find("Ui")->Root().Instantiate("test/battle_loader", false);
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("BattleGameWindowView"));
    loader.SetActive(true);
    driver.Until("BattleGameWindowView/fightButton");

    TapWhenShown("BattleGameWindowView/colonyButton");
    driver.Until("MainScreenWindowView/foodButton");
    // Switched off and on again after the player has left. The loader has done its work once and
    // must not pull the player back into the battle.
    loader.SetActive(false);
    loader.SetActive(true);
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("BattleGameWindowView")) << "Only the first time";
}

using LongBattleScreen = BattleScreen;

// The alias gives this run a suite name of its own, which a test filter can pick or leave out,
// with the set-up of BattleScreen unchanged.
TEST_F(LongBattleScreen, APlayerTapsInLosesBuysEachUpgradeSkipsAndGoesBackToTheColony) {
    GiveSave("BattleModeTutorSaveData", "{}");
    // 5 times 1000, from which the script buys its upgrades. Level 9 is a boss, the player's
    // tenth.
    GiveSave("BattleCurrencyProgressData", R"({"soft_currency": {"Value": 5, "NotationInt": 1}})");
    GiveSave("BattleLevelProgressData", R"({"current_level": 9})");
    // Started without OpenBattle, because the script makes its own way into the battle.
    driver.Start();
    Play(driver.host.files.Read(Path(SOURCE_FOLDER) / "tools/drive/scripts/battle.txt"));
    // The script's taps decide these counts and the levels below, so a change to the script has to
    // be followed here.
    EXPECT_EQ(Sent(Events::StartBattle), 3);
    EXPECT_EQ(Sent(Events::SkipBattle), 1);
    // The script has quit the game, which saved.
    driver.Start();
    // The second start is there to read everything back from the saves, so the checks wait until
    // loading is over.
    driver.Until([&] { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading"); }, 30);
    EXPECT_EQ(Level().Level(), 10) << "The boss was skipped";
    EXPECT_EQ(Upgrades().AntsLevel(), 1);
    EXPECT_EQ(Upgrades().PowerLevel(), 1);
    EXPECT_EQ(Upgrades().HealthLevel(), 1);
    EXPECT_TRUE(Record<colony::BattleModeTutorSaveData>().IsComplete);
}

}  // namespace
}  // namespace tests
