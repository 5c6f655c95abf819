/*
 * Checks boosters from the saved record to the main screen, using given saves, driven time and
 * taps. A record keeps three separate times: Cooldown before the next offer, OfferDuration while
 * an offer waits in a slot, and Duration while a booster runs. Saves go in before StartColony, the
 * scheduler fills the slots, a tap on a slot opens the window, and a video or gems accept the
 * offer. Tests that change a record in mid-run then watch how the model answers as time passes.
 */
#include "boosters/boosters/booster_slot_container.h"
#include "boosters/boosters/booster_window_view.h"
#include "boosters_fixture.h"
#include "colony/ants/ant_model.h"
#include "colony/tutorials/tutor_save_data.h"
#include "core/fitting/ui_content_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace tests {
namespace {

using testing::ElementsAre;

TEST_F(BoostersTest, TheGateOpensOnceAndBoostersComeByPriorityIntoTheFirstFreeSlot) {
    GiveSave("TutorSaveData", R"({"IsComplete": false})");
    StartColony();
    int openings = 0;
    // The subscription is held in a local for the whole test, so the last check can still tell
    // that the gate did not open a second time.
    const Subscription counting = Scheduler().OnBecomeAvailable.Subscribe([&] { ++openings; });
    driver.Wait(5);
    EXPECT_FALSE(Scheduler().IsBecomeAvailable());
    EXPECT_TRUE(Scheduler().SelectedBoosters().empty());

    // The completed stage alone opens the gate, though IsComplete was saved as false. Half a
    // second is enough for the gate but not for the first offer, which is there after one second
    // more.
    Record<TutorSaveData>().CompleteStages.emplace_back("FoodUpgradeTutorial");
    driver.Wait(0.5);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(Scheduler().SelectedBoosters().empty()) << "The first comes a second after the gate opens";
    driver.Wait(1);
    EXPECT_THAT(Scheduler().SelectedBoosters(), ElementsAre(&Boosters().AntPowerModel()));
    driver.Wait(Boosters().Cooldown());
    EXPECT_THAT(Scheduler().SelectedBoosters(), ElementsAre(&Boosters().AntPowerModel(), &Boosters().AutoClickModel()));
    EXPECT_TRUE(driver.Sees(Slot(0)) && driver.Sees(Slot(1)));

    // Meanwhile the first offer runs out, and its slot is the first free one.
    driver.Wait(Boosters().Cooldown());
    // The list runs in order of selection, not of slots: AutoClick has moved up to the front,
    // while the newcomer behind it took slot 0, which AntPower left.
    ASSERT_EQ(Scheduler().SelectedBoosters().size(), 2);
    EXPECT_EQ(Scheduler().SelectedBoosters()[0], &Boosters().AutoClickModel());
    EXPECT_EQ(dynamic_cast<BoosterModel&>(*Scheduler().SelectedBoosters()[1]).SlotIndex(), 0);
    EXPECT_EQ(openings, 1);
}

TEST_F(BoostersTest, OneIsTakenForAVideoAndAnotherForGemsAndBothOutlastARestart) {
    // OnlyOffer with an empty list writes a cooldown for all eight boosters. GiveOffer writes to
    // the same save names, so it has to come afterwards or its offers would be lost.
    OnlyOffer({});
    GiveOffer("AutoClick", 0);
    GiveOffer("AntSpeed", 1);
    StartColony();
    AntModel& ants = driver.Resolve<AntModel>();

    TapWhenShown(Slot(0));
    const Button& adsButton = driver.Visible("AutoClickWindowView/adsButton").Get<Button>();
    driver.Tap("AutoClickWindowView/adsButton");
    // The handler is called directly, so the click arrives whatever covers the button by then. The
    // single offer_accept_popup below shows that it was not counted twice.
    adsButton.OnClick();  // A second tap before the video covers the screen.
    driver.UntilGone("AutoClickWindowView", 10);
    EXPECT_EQ(Sent("offer_accept_popup"), 1);
    const AutoClickBoosterModel& autoClick = Boosters().AutoClickModel();
    ASSERT_TRUE(autoClick.IsActive());
    const SuperNumber before = Held(ResourceType::food);
    driver.Wait(2);
    EXPECT_GT(Held(ResourceType::food), before) << "The helper taps for food";
    // The prefix accepts 00:40 to 00:49, which leaves room for the time spent on closing the
    // window and on the two seconds of wait.
    EXPECT_THAT(driver.TextOf(Slot(0) + "/timer"), testing::StartsWith("00:4"));

    // The balance is exactly the price, so a remainder of zero shows that the gems were charged,
    // and once.
    Resources().SetResource(ResourceType::gem, Boosters().AntSpeedModel().Cost());
    TapWhenShown(Slot(1));
    TapWhenShown("AntSpeedWindowView/gemButton");
    driver.UntilGone("AntSpeedWindowView");
    EXPECT_EQ(Held(ResourceType::gem), 0);
    EXPECT_FLOAT_EQ(ants.Speed(), ants.DefaultSpeed() * Boosters().AntSpeedModel().SpeedMultiplier());

    // The time left is copied before Quit. The models are looked up again after the restart, since
    // autoClick and ants were resolved in the session that ended.
    const float left = autoClick.Duration();
    driver.Quit();
    StartColony();
    UntilLoaded();
    EXPECT_NEAR(Boosters().AutoClickModel().Duration(), left, 1);
    EXPECT_TRUE(Boosters().AntSpeedModel().IsActive());
    EXPECT_FLOAT_EQ(driver.Resolve<AntModel>().Speed(),
                    driver.Resolve<AntModel>().DefaultSpeed() * Boosters().AntSpeedModel().SpeedMultiplier());
    driver.Until(Slot(0) + "/timer");
}

TEST_F(BoostersTest, ADeclineCoolsTheBoosterDownButNotWhileItsVideoIsPending) {
    OnlyOffer({});
    GiveOffer("FreeGrow", 0);
    GiveOffer("BonusGems", 1);
    StartColony();

    TapWhenShown(Slot(0));
    driver.Until("FreeGrowWindowView/noThanksButton");
    // The button is looked up before the video is asked for, so that the decline can be sent while
    // the video is pending. The booster still becomes active, so that decline had no effect.
    const Button& decline = driver.Visible("FreeGrowWindowView/noThanksButton").Get<Button>();
    driver.Tap("FreeGrowWindowView/adsButton");
    decline.OnClick();
    driver.UntilGone("FreeGrowWindowView", 10);
    EXPECT_TRUE(Boosters().FreeGrowModel().IsActive());
    EXPECT_TRUE(Economy().GrowAntModel().IsFree());

    // With no video pending, the same button withdraws the offer, empties the slot and grants no
    // gems.
    BonusGemsBoosterModel& gems = Boosters().BonusGemsModel();
    TapWhenShown(Slot(1));
    TapWhenShown("BonusGemsWindowView/noThanksButton");
    driver.UntilGone("BonusGemsWindowView");
    EXPECT_FALSE(gems.IsSelected());
    EXPECT_FALSE(driver.Sees(Slot(1)));
    EXPECT_EQ(Held(ResourceType::gem), 0);
    EXPECT_EQ(Sent("offer_show_popup"), 2);
}

TEST_F(BoostersTest, TimeAddedToAnOfferKeepsItsSlotAndADamagedSlotFallsBackToAFreeOne) {
    OnlyOffer({});
    // Slot 42 does not exist. BonusFood holds slot 1, so the first free slot is 0.
    GiveSave("AutoClickBoosterData",
             R"({"LocationSaves": {"Forest": {"IsSelected": true, "SlotIndex": 42, "OfferDuration": 40}}})");
    GiveOffer("BonusFood", 1);
    StartColony();
    driver.Until(Slot(0));
    const auto& slots = driver.Visible("MainScreenWindowView/slots").Get<BoosterSlotContainer>();
    AutoClickBoosterModel& autoClick = Boosters().AutoClickModel();
    EXPECT_EQ(autoClick.SlotIndex(), 0);

    // Added times sum up: 30 + 5 gives a run of 35 seconds, not a restart at 5. The wait of 36
    // seconds outlasts it but stays under the 40 seconds of the BonusFood offer, so slot 1 is
    // still full; a much longer wait would empty that one too.
    autoClick.AddDuration(30);
    autoClick.AddDuration(5);
    EXPECT_FLOAT_EQ(autoClick.Duration(), 35);
    driver.Wait(36);
    EXPECT_FALSE(autoClick.IsSelected());
    EXPECT_FALSE(slots.IsFull(0));
    EXPECT_TRUE(slots.IsFull(1));
    EXPECT_FALSE(slots.IsFull(2));
}

TEST_F(BoostersTest, TheAntPowerWindowAddsTimeForAVideoOrGemsWhileItRunsUpToTheCap) {
    OnlyOffer({});
    // Duration is set instead of OfferDuration, so the booster comes back as a run in progress,
    // with 600 seconds left.
    GiveSave("AntPowerBoosterData",
             R"({"LocationSaves": {"Forest": {"IsSelected": true, "SlotIndex": 0, "Duration": 600}}})");
    StartColony();
    const AntPowerBoosterModel& power = Boosters().AntPowerModel();
    // Measured while the booster runs. The last check divides it by the power after the run, and
    // the quotient has to be the multiplier.
    const SuperNumber boosted = Economy().AntPowerModel().Power();
    Resources().SetResource(ResourceType::gem, power.Cost());

    EXPECT_FALSE(power.IsAvailable()) << "A run that outlasted a restart is no offer";
    TapWhenShown(Slot(0));
    // The run started at 10m and has already lost a moment, so the text begins with 9m.
    EXPECT_THAT(driver.TextOf("AntPowerBoosterWindowView/leftover"), testing::StartsWith("9m"));
    EXPECT_EQ(driver.Visible("AntPowerBoosterWindowView/adsButton").Get<Panel>().color, Game().assets.GetColor("green"))
        << "A video can be had";
    const float before = power.Duration();
    TapWhenShown("AntPowerBoosterWindowView/adsButton");
    driver.UntilGone("AntPowerBoosterWindowView", 10);
    EXPECT_NEAR(power.Duration(), before + power.DurationAds(), 1);

    TapWhenShown(Slot(0));
    TapWhenShown("AntPowerBoosterWindowView/gemButton");
    driver.UntilGone("AntPowerBoosterWindowView");
    // The gems come on top of the video's time, and the total stops at MaxDuration. The wait below
    // can therefore be that cap plus one second.
    EXPECT_NEAR(power.Duration(), power.MaxDuration(), 0.5);
    driver.Wait(power.MaxDuration() + 1);
    EXPECT_FALSE(power.IsSelected());
    EXPECT_NEAR((boosted / Economy().AntPowerModel().Power()).ToDouble(), power.PowerMultiplier(), 1e-3);
}

TEST_F(BoostersTest, TheFreeUpgradeGoesToTheDearestUpgradeOutOfReachAndHoldsItsOfferDuringTheVideo) {
    OnlyOffer({"FreeUpgrade"});
    StartColony();
    // With no food, no upgrade priced in food can be paid for, which is what makes the booster
    // choose one.
    Resources().SetResource(ResourceType::food, 0);
    FreeUpgradeBoosterModel& model = Boosters().FreeUpgradeModel();
    driver.Until([&] { return model.IsSelected(); });
    EXPECT_EQ(model.Upgrade(), "Game.Economy.RefillLimitModel");
    EXPECT_TRUE(driver.Sees("MainScreenWindowView/refillLimitButton/leftView"));

    TapWhenShown("MainScreenWindowView/leftView");
    // The tap has started the video. The offer time must be the same two seconds later, or the
    // offer could run out while the player watches.
    const float offer = Record<FreeUpgradeBoosterData>().GetSave("Forest").OfferDuration;
    driver.Wait(2);
    EXPECT_FLOAT_EQ(Record<FreeUpgradeBoosterData>().GetSave("Forest").OfferDuration, offer);
    driver.Until([&] { return model.IsActive(); });
    EXPECT_TRUE(Economy().RefillLimitModel().IsFree());

    // Each tap uses up one free level. After the last one the upgrade costs food again and the
    // booster gives up its place.
    for (int level = 0; level < model.FreeClicksCount(); ++level)
        TapWhenShown("MainScreenWindowView/refillLimitButton");
    EXPECT_FALSE(Economy().RefillLimitModel().IsFree());
    EXPECT_FALSE(model.IsSelected());
}

TEST_F(BoostersTest, TheRefillIsOfferedOnlyWhenLowAndThenRunsItsCourse) {
    OnlyOffer({"FullRefill"});
    StartColony();
    UntilLoaded();
    const SuperNumber limit = Economy().RefillLimitModel().Limit();
    FullRefillBoosterModel& refill = Boosters().FullRefillModel();
    // The two levels lie on either side of the threshold: 30% of the limit brings no offer, 10%
    // does.
    Resources().SetResource(ResourceType::refill, limit * 0.3f);
    driver.Wait(3);
    EXPECT_FALSE(refill.IsSelected());

    Resources().SetResource(ResourceType::refill, limit * 0.1f);
    driver.Until([&] { return refill.IsSelected(); }, 3);
    // Filling up again neither withdraws nor freezes an offer already made; its time goes on
    // falling.
    Resources().SetResource(ResourceType::refill, limit);
    const float offer = Record<FullRefillBoosterData>().GetSave("Forest").OfferDuration;
    driver.Wait(1);
    EXPECT_LT(Record<FullRefillBoosterData>().GetSave("Forest").OfferDuration, offer);

    // Emptied first, so that a full stock afterwards can only come from the booster. The refill is
    // granted at once, with no timed run, and the slot is freed.
    Resources().SetResource(ResourceType::refill, 0);
    TapWhenShown(Slot(0));
    TapWhenShown("FullRefillWindowView/adsButton");
    driver.UntilGone("FullRefillWindowView", 10);
    EXPECT_EQ(Held(ResourceType::refill), Economy().RefillLimitModel().Limit());
    EXPECT_FALSE(refill.IsSelected());
    EXPECT_FALSE(driver.Sees(Slot(0)));
}

TEST_F(BoostersTest, ABoughtSpeedEndsTheSpeedBoosterAndKeepsItFromBeingOffered) {
    OnlyOffer({"AntSpeed"});
    GiveSave("AntSpeedBoosterData",
             R"({"LocationSaves": {"Forest": {"IsSelected": true, "Duration": 60, "Multiplier": 2}}})");
    StartColony();
    UntilLoaded();
    AntModel& ants = driver.Resolve<AntModel>();
    AntSpeedBoosterModel& speed = Boosters().AntSpeedModel();
    ASSERT_TRUE(speed.IsActive());

    // The bought multiplier replaces the booster's 2 instead of stacking with it: the speed is 3
    // times the default, not 6.
    ants.SetPurchaseMultiplier(3);
    EXPECT_FALSE(speed.IsSelected());
    EXPECT_FLOAT_EQ(ants.Speed(), ants.DefaultSpeed() * 3);
    // The cooldown is cut short so that it ends within the wait. The record then gets a new offer
    // time, but the bought speed still keeps the booster from being available or selected.
    Record<AntSpeedBoosterData>().GetSave("Forest").Cooldown = 0.01f;
    driver.Wait(5);
    EXPECT_GT(Record<AntSpeedBoosterData>().GetSave("Forest").OfferDuration, 0) << "Armed again";
    EXPECT_FALSE(speed.IsAvailable());
    EXPECT_FALSE(speed.IsSelected());
}

TEST_F(BoostersTest, TheWindowsOfTimedBoostersGiveTheirTimesInThePlayersLanguage) {
    OnlyOffer({});
    GiveOffer("AutoClick", 0);
    StartColony();
    TapWhenShown(Slot(0));
    driver.Until("AutoClickWindowView/noThanksButton");
    const AutoClickBoosterModel& autoClick = Boosters().AutoClickModel();
    // The window stays open while the language changes, and its labels must follow within one
    // step. The unit carries its own leading space: 30 seconds would read "30s" in English and "30
    // Sek." in German.
    for (const auto& [language, unit] : {std::pair{"English", "s"}, {"Spanish", " s"}, {"German", " Sek."}}) {
        Game().localization.SetCurrentLanguage(language);
        driver.Step();
        EXPECT_EQ(driver.TextOf("AutoClickWindowView/adsButton/label"),
                  fmt::format("{}{}", std::lround(autoClick.DurationAds()), unit));
        EXPECT_EQ(driver.TextOf("AutoClickWindowView/gemButton/label"),
                  fmt::format("{}{}", std::lround(autoClick.DurationGems()), unit));
    }
}

TEST_F(BoostersTest, TheSpeedWindowOpensAtTheScaleAtWhichItsSheetFitsTheScreen) {
    OnlyOffer({});
    GiveOffer("AntSpeed", 0);
    StartColony();
    TapWhenShown(Slot(0));
    driver.Until("AntSpeedWindowView/noThanksButton");
    auto& view = driver.Visible("AntSpeedWindowView").Get<AntSpeedWindowView>();
    const Node& frame = *view.GetNode().TryFind("frame");
    // World scale with the fitting at 1, which leaves the scale of the canvas alone. Dividing by
    // it later isolates what the fitting contributed.
    const float canvas = frame.WorldScale().y;
    EXPECT_FLOAT_EQ(driver.Visible("AntSpeedWindowView/fitting").Get<UIContentScaler>().GetScaleValue(), 1)
        << "It fits as it is";

    // A text long enough makes it taller than the screen.
    driver.Visible("AntSpeedWindowView/description")
        .Get<Text>()
        .SetText(fmt::format("{}", fmt::join(std::vector<std::string>(300, "ants"), " ")));
    // Show is run a second time on the open view so that the fitting is worked out for the longer
    // text. The scope is a local that outlives the wait, during which the task advances.
    TaskScope opening(Game().scheduler);
    opening.Run(view.Show());
    driver.Wait(1);
    const float fits = driver.Visible("AntSpeedWindowView/fitting").Get<UIContentScaler>().GetScaleValue();
    EXPECT_LT(fits, 0.9f);
    EXPECT_NEAR(frame.WorldScale().y / canvas, fits, 1e-3);
    EXPECT_LT(frame.GetRect().Size().y * frame.WorldScale().y, static_cast<float>(Game().screen.size.y));
}

// Fractions of a second are dropped, not rounded: 119.7 gives 1m 59s, not 2m. 3725 is 3600 + 2 *
// 60 + 5, so 1h 2m 5s, and 90061 is 86400 + 3600 + 60 + 1. Zero still yields 0s rather than an
// empty text.
TEST(BoosterTime, BeginsWithItsLargestUnitAndCutsDown) {
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{{0, "0s"},
                                                                                  {59.9f, "59s"},
                                                                                  {119.7f, "1m 59s"},
                                                                                  {250, "4m 10s"},
                                                                                  {3725, "1h 2m 5s"},
                                                                                  {90061, "1d 1h 1m 1s"}}) {
        EXPECT_EQ(FormatBoosterTime(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace tests
