/*
 * The tests follow the starter pack and the sale through their cycle: selected for a period,
 * cooling down, then offered again on changed terms. Saved records are written with GiveSave
 * before StartColony reads them, and time away is played as Quit, Later and StartColony.
 * UntilLoaded has to come before checks on the running colony. Offers share the main screen's
 * slots with boosters, so a button is found through the slot index kept in the offer's own record.
 */
#include "boosters/boosters/all_booster_controller.h"
#include "boosters/boosters/booster_model_container.h"
#include "boosters/boosters/booster_slot_container.h"
#include "colony/economy/experience_model.h"
#include "colony/economy/grow_ant_model.h"
#include "core/flow/game_clock.h"
#include "core/flow/pop_up_callbacks.h"
#include "drive/inspection.h"
#include "engine/ui/controls/button.h"
#include "shop/offers/all_offer_controller.h"
#include "shop/offers/starter_pack_window.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/sale_manager.h"
#include "shop/window/shop_window_model.h"
#include "shop_fixture.h"

namespace tests {
namespace {

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

class OffersTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Eight ants and a finished tutorial let the offers run from the start. A test that gives
        // StarterPackData again replaces the whole record, so it must repeat IsTutorComplete if it
        // relies on it.
        GiveAnts(8);
        GiveSave("StarterPackData", R"({"IsTutorComplete": true})");
    }
    StarterPackModel& StarterPack() { return driver.Resolve<StarterPackModel>(); }
    SaleOfferModel& Sale() { return driver.Resolve<SaleOfferModel>(); }
    /// The button of an offer, in the slot it took.
    static std::string ButtonOf(OfferModel& offer) {
        // Valid only once the offer has taken a slot. Ask again after a restart or a new period,
        // since the index may have changed.
        return fmt::format("MainScreenWindowView/slot{}/button", offer.Save().SlotIndex);
    }
    void GrowAnt() {
        GrowAntModel& grow = Economy().GrowAntModel();
        // One level need not bring an ant, so levels are bought until the count moves. The colony
        // must still be able to grow, or the loop does not end.
        for (const int ants = grow.AntCount(); grow.AntCount() == ants;) grow.LevelUp();
    }
    /// The colony pays for the time away first.
    void TakeWelcomeBack() {
        driver.Until("WelcomeBackWindowView/plainButton", 20);
        driver.Wait(0.3);
        driver.Tap("WelcomeBackWindowView/plainButton");
        driver.UntilGone("WelcomeBackWindowView");
    }
    // Moves only the device's clock and runs no frame. The game notices at its next step or start.
    void Later(double seconds) { driver.host.clock.now = driver.host.clock.now.AddSeconds(seconds); }
};

TEST_F(OffersTest, TheStartChainOffersTheStarterPackWhichIsBoughtOnceForGood) {
    StartColony();
    bool chainWentOn = false;
    const Subscription closing =
        driver.Resolve<PopUpCallbacks>().OnStarterPopUpClose.Subscribe([&] { chainWentOn = true; });
    driver.Until("StarterPackWindowView/buyButton");
    EXPECT_FALSE(driver.Sees("StarterPackWindowView/discountBuyButton"));
    EXPECT_EQ(driver.TextOf("StarterPackWindowView/gems/amount"), "150");
    EXPECT_EQ(driver.TextOf("StarterPackWindowView/booster/amount"), "1800") << "Seconds of speed";
    // Starting from zero makes the final count exact: one grant leaves 150, while two clicks that
    // both paid would leave 300.
    Resources().SetResource(ResourceType::gem, 0);
    driver.Wait(0.5);
    driver.Tap("StarterPackWindowView/buyButton");
    driver.Visible("StarterPackWindowView/buyButton").Get<Button>().OnClick();  // A second tap in the same frame.
    driver.UntilGone("StarterPackWindowView");
    EXPECT_TRUE(chainWentOn);
    EXPECT_EQ(Held(ResourceType::gem), 150) << "Granted once";
    EXPECT_FALSE(StarterPack().IsAvailable());

    Restart();
    driver.Wait(3);
    EXPECT_FALSE(driver.Sees("StarterPackWindowView")) << "A bought pack is not offered again";
}

TEST_F(OffersTest, AGemShortfallWhileTheStarterPackWaitsItsTurnOpensTheMiniShop) {
    StartColony();
    UntilLoaded();
    ExperienceModel& experience = Economy().ExperienceModel();
    // Experience is added until the level changes, which brings up the level-up window and keeps
    // the starter pack waiting behind it.
    for (const int level = experience.Level(); experience.Level() == level;) experience.AddExp();
    driver.Until("LevelUpWindowView/gemButton");
    driver.Wait(1);
    ASSERT_TRUE(driver.Resolve<WindowStackQuery>().IsWaiting<StarterPackWindowController>()) << "Asked by the start";
    // With no gems the gem button leads to the mini shop. That has to open over the level-up
    // window and ahead of the waiting pack; placed behind them in the queue, it could not appear
    // while the level-up window is still open.
    Resources().SetResource(ResourceType::gem, 0);
    TapWhenShown("LevelUpWindowView/gemButton");
    TapWhenShown("MiniShopView/closeButton");
    TapWhenShown("LevelUpWindowView/plainButton");
    driver.Until("StarterPackWindowView/buyButton");
}

TEST_F(OffersTest, AStarterPackBoughtInTheShopIsNeverOfferedAgain) {
    StartColony();
    ASSERT_TRUE(Buy("starter_pack").IsSuccess());
    EXPECT_TRUE(Record<StarterPackData>().IsPurchased);
    EXPECT_FALSE(StarterPack().IsAvailable());
    auto& shop = driver.Resolve<ShopWindowModel>();
    // The product data is refreshed first, so that it includes the purchase just made.
    shop.UpdateProducts();
    const ShopWindowData data = shop.GetData();
    const ProductModel* offered = data.Find("starter_pack");
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->IsPurchased) << "The shop's offers show it bought";

    Restart();
    driver.Wait(3);
    EXPECT_FALSE(driver.Sees("StarterPackWindowView"));
}

TEST_F(OffersTest, APeriodThatEndsWhileTheGameIsClosedCoolsDownFromItsEnd) {
    StartColony();
    TapWhenShown("StarterPackWindowView/closeButton");
    driver.UntilGone("StarterPackWindowView");
    driver.Until([&] { return StarterPack().IsSelected(); }, 10);
    driver.Until(ButtonOf(StarterPack()));
    const DateTime periodEnd = StarterPack().Save().FinishOfferTime;
    EXPECT_NEAR(periodEnd - driver.host.clock.now, 4 * Hour, 5);

    driver.Quit();
    // The period had 4 hours to run, so the game comes back about 2 hours after its end. The 10
    // hours of cooldown count from that stored end, which leaves about 8.
    Later(6 * Hour);
    StartColony();
    UntilLoaded();
    EXPECT_FALSE(StarterPack().IsSelected());
    EXPECT_TRUE(StarterPack().IsSale()) << "The discounted pack is offered from now on";
    EXPECT_EQ(StarterPack().Save().FinishCooldownTime, periodEnd.AddSeconds(10 * Hour));
    EXPECT_FALSE(StarterPack().IsAvailable());
    EXPECT_FALSE(driver.Sees(ButtonOf(StarterPack())));

    driver.Quit();
    // Nine more hours pass the remaining 8, and the pack returns with its discount: 250 gems and
    // 3600 seconds in place of 150 and 1800, for a period of 5 hours instead of 4.
    Later(9 * Hour);
    StartColony();
    driver.Until("StarterPackWindowView/discountBuyButton");
    EXPECT_TRUE(driver.Sees("StarterPackWindowView/discountGroup"));
    EXPECT_EQ(driver.TextOf("StarterPackWindowView/gems/amount"), "250");
    EXPECT_EQ(driver.TextOf("StarterPackWindowView/booster/amount"), "3600");
    TapWhenShown("StarterPackWindowView/closeButton");
    driver.Until([&] { return StarterPack().IsSelected(); }, 40);  // The scheduler's own wait was saved.
    EXPECT_NEAR(StarterPack().Save().FinishOfferTime - driver.host.clock.now, 5 * Hour, 5);
}

TEST_F(OffersTest, TheSaleFlipsItsDiscountEachPeriodAndABoughtOneLeavesItsSlot) {
    GiveSave("StarterPackData", R"({"IsPurchased": true, "IsTutorComplete": true})");
    // The stored period is over by the time the game starts, so the sale goes straight into
    // cooldown: 11:00 plus 10 hours is 21:00. The record names no discount, and the end of the
    // period turns it on.
    GiveSave("SaleOfferData", R"({"IsSelected": true, "FinishOfferTime": "2026-06-01T11:00:00Z"})");
    StartColony();
    UntilLoaded();
    EXPECT_FALSE(Sale().IsSelected());
    EXPECT_TRUE(Sale().IsSale());
    EXPECT_EQ(Sale().Save().FinishCooldownTime, DateTime::Parse("2026-06-01T21:00:00Z"));

    driver.Quit();
    // The clock already stood past 11:00, so 10 more hours take it past 21:00 and the sale may be
    // selected again.
    Later(10 * Hour);
    StartColony();
    TakeWelcomeBack();
    driver.Until([&] { return Sale().IsSelected(); }, 15);
    driver.Until(ButtonOf(Sale()));
    EXPECT_THAT(driver.TextOf(ButtonOf(Sale()) + "/timer"), testing::AnyOf("04:00", "03:59"));
    TapWhenShown(ButtonOf(Sale()));
    TapWhenShown("SalePopupView/acceptButton");
    driver.UntilGone("SalePopupView");
    EXPECT_TRUE(Sale().IsPurchased());
    EXPECT_FALSE(driver.Sees(ButtonOf(Sale())));

    // Bought, it keeps its place until the period ends, but its button does not come back.
    Restart();
    driver.Wait(2);
    EXPECT_FALSE(driver.Sees(ButtonOf(Sale())));
    // The bought sale must be listed exactly once: losing it would free its place early, and
    // selecting it again would list it twice.
    const auto& slots = driver.Resolve<AllOfferController>().SelectedOffers();
    EXPECT_EQ(std::ranges::count(slots, &Sale()), 1);
}

TEST_F(OffersTest, AClockMovedPastTheEndOfAPeriodCoolsTheOfferDownFromNow) {
    GiveSave("StarterPackData", R"({"IsPurchased": true, "IsTutorComplete": true})");
    GiveSave("SaleOfferData", fmt::format(R"({{"IsSelected": true, "FinishOfferTime": "{}"}})",
                                          driver.host.clock.now.AddSeconds(Hour).ToIso8601()));
    StartColony();
    UntilLoaded();
    ASSERT_TRUE(Sale().IsSelected());
    // The period ended 2 hours before the new time, but the game was running, so the full 10 hours
    // count from now. After a closed game they would count from the stored end.
    Later(3 * Hour);
    driver.Step();
    EXPECT_FALSE(Sale().IsSelected());
    EXPECT_TRUE(Sale().IsSale());
    EXPECT_NEAR(Sale().Save().FinishCooldownTime - driver.host.clock.now, 10 * Hour, 1);
}

TEST_F(OffersTest, TheSaleKeepsItsSlotAcrossLevelLoadsWhileBoostersComeAndGo) {
    GiveSave("StarterPackData", R"({"IsPurchased": true, "IsTutorComplete": true})");
    GiveSave("SaleOfferData", R"({"IsSelected": true, "SlotIndex": 0, "FinishOfferTime": "2030-01-01T00:00:00Z"})");
    StartColony();
    UntilLoaded();
    driver.Until(ButtonOf(Sale()));
    // The reference is taken once and used after each level load, so it relies on the main screen
    // outliving the level.
    const auto& slots = driver.Visible("MainScreenWindowView/slots").Get<BoosterSlotContainer>();
    // Gives the number of visible buttons in each slot, in slot order. A slot can hold several
    // button nodes, and hidden ones do not count.
    const auto shownPerSlot = [&] {
        std::vector<int> shown;
        for (const auto& slot : slots.GetNode().Children()) {
            shown.push_back(static_cast<int>(
                std::ranges::count_if(slot->Children(), [](const auto& button) { return drive::IsVisible(*button); })));
        }
        return shown;
    };
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        World().DebugCompleteLevel();
        TapWhenShown("VictoryWindowView/claimButton");
        driver.UntilGone("VictoryWindowView");
        UntilLoaded();
        EXPECT_TRUE(slots.IsFull(Sale().Save().SlotIndex)) << "The sale still holds its slot";
        // The next booster comes into a free slot, never the sale's.
        driver.Wait(driver.Resolve<BoosterModelContainer>().Cooldown() + 1);
        const std::vector<int> shown = shownPerSlot();
        for (const int each : shown) EXPECT_LE(each, 1);
        const auto saleSlot = static_cast<std::size_t>(Sale().Save().SlotIndex);
        int beside = 0;
        // Adds up the visible buttons outside the sale's slot. With the sale in slot 0 and counts
        // of 1, 1 and 0, the sum is 1.
        for (std::size_t slot = 0; slot < shown.size(); ++slot) beside += slot == saleSlot ? 0 : shown[slot];
        EXPECT_GE(beside, 1) << "A booster stands beside the sale";
        for (const auto& slot : slots.GetNode().Children()) {
            for (const auto& button : slot->Children())
                if (drive::IsVisible(*button)) EXPECT_TRUE(drive::CanTap(*button)) << slot->name;
        }
    }
    TapWhenShown(ButtonOf(Sale()));
    driver.Until("SalePopupView");
}

TEST_F(OffersTest, AClockSetBackLeavesNoWaitLongerThanItsOwnPeriod) {
    // An older build, which read the device's clock, left every stored time a day ahead of a clock set back.
    const DateTime utc = driver.host.clock.now.AddSeconds(Day);
    const DateTime local = utc.ToLocal(driver.host.clock.offsetSeconds);
    GiveSave("StarterPackData", fmt::format(R"({{"IsTutorComplete": true, "IsSelected": true,
                                                 "FinishOfferTime": "{0}", "FinishCooldownTime": "{0}"}})",
                                            utc.ToIso8601()));
    GiveSave(
        "SaleOfferData",
        fmt::format(R"({{"FinishOfferTime": "2026-01-01T00:00:00Z", "FinishCooldownTime": "{}"}})", utc.ToIso8601()));
    GiveSave("RewardedData", fmt::format(R"({{"StageIndex": 1, "StartTime": "{}"}})", local.ToIso8601()));
    GiveSave("DiscountData", fmt::format(R"({{"NextDiscountTime": "{}"}})", local.ToIso8601()));
    StartColony();
    UntilLoaded();
    RewardedStageManager& stages = driver.Resolve<RewardedStageManager>();
    const auto expectWaits = [&] {
        // Waits are measured on the game's own clock. When the device's clock goes back a day in
        // mid-run, the game's does not follow; measured against the device, the second round of
        // checks would be 24 hours out.
        const DateTime now = driver.Resolve<core::GameClock>().UtcNow();
        EXPECT_NEAR(StarterPack().Save().FinishOfferTime - now, 4 * Hour, 1);
        EXPECT_NEAR(StarterPack().Save().FinishCooldownTime - now, 10 * Hour, 1);
        EXPECT_NEAR(Sale().Save().FinishCooldownTime - now, 10 * Hour, 1);
        EXPECT_NEAR(Record<DiscountData>().NextDiscountTime - now.ToLocal(driver.host.clock.offsetSeconds), 2 * Hour,
                    1);
        EXPECT_THAT(stages.GetStageTimer().second, testing::AnyOf("00:05:00", "00:04:59"));
    };
    expectWaits();
    EXPECT_TRUE(StarterPack().IsSelected());

    // A clock set back while the game runs changes nothing.
    driver.host.clock.now = driver.host.clock.now.AddSeconds(-Day);
    driver.Step();
    expectWaits();
    // One second more than the 5 minutes of the stage's wait.
    driver.Wait(301);
    EXPECT_TRUE(stages.GetStageTimer().first) << "The stage is free after its own wait";
}

TEST_F(OffersTest, TheStarterPackOpensByItselfOnceButNotWhenBought) {
    for (const bool bought : {true, false}) {
        GiveAnts(7);
        // The distant cooldown keeps the pack from being offered in the ordinary way, so only the
        // growth from 7 ants to 8 can open its window.
        GiveSave("StarterPackData",
                 fmt::format(R"({{"IsPurchased": {}, "FinishCooldownTime": "2030-01-01T00:00:00Z"}})",
                             bought ? "true" : "false"));
        StartColony();
        UntilLoaded();
        driver.Until([&] { return driver.Resolve<AllBoosterController>().IsBecomeAvailable(); });
        GrowAnt();
        driver.Wait(1);
        EXPECT_EQ(driver.Sees("StarterPackWindowView"), !bought) << "bought: " << bought;
        // Opening the window is what marks the tutorial complete. For a bought pack it stays shut
        // and the mark stays off.
        EXPECT_EQ(StarterPack().IsTutorComplete(), !bought);
        if (!bought) {
            TapWhenShown("StarterPackWindowView/closeButton");
            driver.UntilGone("StarterPackWindowView");
            GrowAnt();
            driver.Wait(1);
            EXPECT_FALSE(driver.Sees("StarterPackWindowView")) << "Only once";
        }
        // The next case writes new saves, which take effect only in a game started after them.
        driver.Quit();
    }
}

}  // namespace
}  // namespace tests
