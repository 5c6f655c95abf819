/*
 * Drives the popups and sale schedule of the shop through a running game: a test starts the
 * colony, sets the balance, taps views by path and then reads the balance, the owned items and the
 * analytics counts. Popups that are awaited run as coroutines in a TaskScope, while the test body
 * plays the game on with driver.Until. Time comes from the host's clock, which the discount test
 * moves by hand. Saves are given before StartColony, and most tests call UntilLoaded before they
 * touch resources.
 */
#include "colony/economy/experience_model.h"
#include "services/ads/custom_ads_service.h"
#include "shop/popups/instagram_popup.h"
#include "shop/popups/popup_provider.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/purchase/sale_manager.h"
#include "shop_fixture.h"

namespace tests {
namespace {

// The closest pack is the smallest one that covers the shortfall, and an exact fit counts: 30
// missing gives the pack of 30, while 50 gives the one of 80. It is null when that pack would be
// the biggest itself (1000 needs the 1200) and when no pack is enough (5000).
TEST_F(ShopTest, TheMiniShopOffersTheSmallestPackThatCoversWhatIsMissing) {
    StartColony();
    const PopupProvider& popups = driver.Resolve<PopupProvider>();
    struct Case {
        float missing;
        const char* closest;
        const char* biggest;
    };
    // The catalogue's packs hold 30, 80, 200, 500 and 1200 gems.
    for (const Case& each : std::vector<Case>{{20, "gems_small", "gems_chest"},
                                              {30, "gems_small", "gems_chest"},
                                              {50, "gems_medium", "gems_chest"},
                                              {1000, nullptr, "gems_chest"},
                                              {5000, nullptr, "gems_chest"}}) {
        const auto [closest, biggest] = popups.ChoosePacks(each.missing);
        // Null on either side is turned into the same empty text, so an expected absence compares
        // equal instead of being dereferenced.
        EXPECT_EQ(closest ? closest->Id() : "", each.closest ? each.closest : "") << each.missing;
        EXPECT_EQ(biggest->Id(), each.biggest);
    }
}

// A balance of 990 and a pack of 30 make the counter pass the point where its text changes from
// plain digits to thousands. A counter that read its own shortened text wrongly would jump back
// there.
TEST_F(ShopTest, TheMiniShopCountsTheGemsUpAcrossAThousand) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 990);
    TaskScope scope(Game().scheduler);
    scope.Run(driver.Resolve<PopupProvider>().ShowMiniShopPopup(SuperNumber(30.f)));
    TapWhenShown("MiniShopView/closest/buyButton");
    // The counter reads 990, then on its way up "1K" and so on: each frame's value is at least the one before.
    std::vector<double> shown;
    driver.Until([&] {
        if (!driver.Sees("MiniShopView/gems/amount")) return true;
        const std::string text = driver.TextOf("MiniShopView/gems/amount");
        // std::stod stops at the K, so the factor must be put back by hand: "1K" becomes 1000,
        // while "990" stays 990.
        shown.push_back(std::stod(text) * (text.ends_with("K") ? 1000 : 1));
        return false;
    });
    // An assertion rather than an expectation, as front() below needs a sample. Ten of them also
    // show that the number climbs and does not jump to its end.
    ASSERT_GE(shown.size(), 10U);
    // Equal neighbours pass as sorted, which is needed where the shortened text stays the same for
    // several frames.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << fmt::format("{}", fmt::join(shown, " "));
    EXPECT_EQ(shown.front(), 990);
    driver.Wait(3);
    EXPECT_NEAR(Held(ResourceType::gem).ToDouble(), 1020, 0.01);
}

class LevelUpShortfall : public ShopTest {
protected:
    ExperienceModel& Experience() { return Economy().ExperienceModel(); }
    // The starting level is copied once, before the first AddExp, and the loop ends as soon as the
    // live level differs from it. The tests thus need not know how much experience a level takes.
    void GainLevel() {
        for (const int level = Experience().Level(); Experience().Level() == level;) Experience().AddExp();
    }
};

TEST_F(LevelUpShortfall, AGemClaimWithTooFewGemsGoesThroughTheMiniShopAndBack) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 0);
    GainLevel();
    TapWhenShown("LevelUpWindowView/gemButton");
    driver.Until("MiniShopView/closest/buyButton");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("LevelUpWindowView")) << "The mini-shop stands in for the window below";
    EXPECT_EQ(driver.TextOf("MiniShopView/gems/amount"), "0");
    // The count has a one-character prefix before its digits, which std::stod could not read as
    // part of this number.
    const double closest = std::stod(driver.TextOf("MiniShopView/closest/count").substr(1));
    EXPECT_GE(closest, Experience().GemCost().ToDouble());
    TapWhenShown("MiniShopView/closest/buyButton");
    driver.Until("LevelUpWindowView/gemButton");
    // The balance was 0 before the purchase, so it must now equal the pack's count exactly; the
    // claim that led here has not been charged yet.
    EXPECT_EQ(Held(ResourceType::gem).ToDouble(), closest);
    EXPECT_FALSE(driver.Sees("MiniShopView"));
    EXPECT_EQ(Sent("shop_open"), 1);
    EXPECT_EQ(Sent("shop_close"), 1);

    // Now the gems are there, and the claim takes them.
    TapWhenShown("LevelUpWindowView/gemButton");
    driver.UntilGone("LevelUpWindowView");
    EXPECT_EQ(Held(ResourceType::gem).ToDouble(), closest - Experience().GemCost().ToDouble());
}

// Starting from 1 gem rather than 0 makes a balance that was wrongly emptied visible as well as
// one that was wrongly filled.
TEST_F(LevelUpShortfall, ClosingTheMiniShopBuysNothing) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 1);
    GainLevel();
    TapWhenShown("LevelUpWindowView/gemButton");
    TapWhenShown("MiniShopView/closeButton");
    driver.Until("LevelUpWindowView/gemButton");
    EXPECT_EQ(Held(ResourceType::gem), 1);
}

TEST_F(ShopTest, TheSocialPopupPaysOnceAndNeverComesBack) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 0);
    PopupProvider& popups = driver.Resolve<PopupProvider>();
    TaskScope scope(Game().scheduler);
    bool closed = false;
    // The lambda captures nothing and takes pointers as parameters. The closure is a temporary
    // that is gone after this statement, so captures would dangle once the coroutine is suspended,
    // while parameters live in its frame.
    scope.Run([](PopupProvider* provider, bool* done) -> Task<> {
        co_await provider->ShowInstagramPopup();
        *done = true;
    }(&popups, &closed));
    EXPECT_FALSE(driver.Sees("InstagramPopupView/declineButton")) << "The decline comes after a pause";
    TapWhenShown("InstagramPopupView/acceptButton");
    driver.Until([&] { return closed; });
    EXPECT_EQ(Held(ResourceType::gem), 20);
    // Two items are recorded, one for the reward and one for the showing; both are needed for the
    // second half of the test.
    EXPECT_TRUE(Owns(InstagramPopupModel::ItemId));
    EXPECT_TRUE(Owns(InstagramPopupModel::ShownId));
    EXPECT_EQ(driver.host.device.openedLinks.size(), 1);

    // Neither the popup nor the settings window's button pays again.
    closed = false;
    scope.Run([](PopupProvider* provider, bool* done) -> Task<> {
        co_await provider->ShowInstagramPopup();
        *done = true;
    }(&popups, &closed));
    // No frame is played between Run and this check, so a popup that was already shown must return
    // at once, without suspending.
    EXPECT_TRUE(closed);
    // Accepting on the model goes round the popup, so the model itself has to refuse the second
    // payment of 20.
    driver.Resolve<InstagramPopupModel>().SetAccepted();
    EXPECT_EQ(Held(ResourceType::gem), 20);
}

// Follows a decline through the interstitial to the repeated popup. Both the interstitials and the
// remote flag are switched on first.
TEST_F(ShopTest, DecliningTheSalePopupMayBeFollowedByAnInterstitialAndTheSalePopupOnceMore) {
    StartColony();
    UntilLoaded();
    AllowInterstitials();
    Remote().isNoThanksInterEnabled = true;
    TaskScope scope(Game().scheduler);
    bool closed = false;
    scope.Run([](PopupProvider* provider, bool* done) -> Task<> {
        co_await provider->ShowNoAdsPopup(nullptr);
        *done = true;
    }(&driver.Resolve<PopupProvider>(), &closed));
    TapWhenShown("SalePopupView/declineButton");
    TapWhenShown("PlaceholderAds/closeButton");
    // The first caller goes on once the popup has closed; the popup then comes again for the interstitial.
    driver.Until([&] { return closed; });
    driver.Until([&] { return Sent("offer_show_popup") == 2; });
    driver.Until("SalePopupView/acceptButton");
    // Two showings but one skip so far: the repeated popup is still open and unanswered.
    EXPECT_EQ(Sent("offer_skip_popup"), 1);
    // Its second showing answers as the first did.
    Remote().isNoThanksInterEnabled = false;
    // With the flag off this decline ends the chain, and the skip count goes from 1 to 2.
    TapWhenShown("SalePopupView/declineButton");
    driver.UntilGone("SalePopupView");
    EXPECT_EQ(Sent("offer_skip_popup"), 2);
}

// Variant 1 sells the item whose id ends in 2 and has no decline button. Checking that the sibling
// id is not owned catches a popup that shows one variant and sells the other.
TEST_F(ShopTest, TheSalePopupSellsTheVariantItShows) {
    StartColony();
    UntilLoaded();
    driver.Resolve<ShopRemoteConfig>().NoAds_FreeReward = 1;
    TaskScope scope(Game().scheduler);
    bool closed = false;
    scope.Run([](PopupProvider* provider, bool* done) -> Task<> {
        co_await provider->ShowNoAdsPopup(nullptr);
        *done = true;
    }(&driver.Resolve<PopupProvider>(), &closed));
    driver.Until("SalePopupView/acceptButton");
    EXPECT_EQ(driver.TextOf("SalePopupView/acceptButton/label"), "Take it free");
    EXPECT_FALSE(driver.Sees("SalePopupView/declineButton"));
    TapWhenShown("SalePopupView/acceptButton");
    driver.Until([&] { return closed; });
    EXPECT_TRUE(Owns("noadsfreerewarddiscount2"));
    EXPECT_FALSE(Owns("noadsfreerewarddiscount"));
    EXPECT_TRUE(driver.Resolve<CustomAdsService>().IsNoAds());
}

// Index 99 is brought down to 4, the last stage, which pays 20 gems. The stored start time is
// kept, so the stage is ready at once.
TEST_F(ShopTest, AStoredStageBeyondTheLadderFallsBackToItsLastStage) {
    GiveSave("RewardedData", R"({"StageIndex": 99, "StartTime": "2026-06-01T11:00:00"})");
    StartColony();
    RewardedStageManager& stages = driver.Resolve<RewardedStageManager>();
    EXPECT_EQ(stages.StageIndex(), 4);
    EXPECT_EQ(stages.GetGemsCount(), 20);
    EXPECT_TRUE(stages.GetStageTimer().first) << "Its hour-long wait began an hour ago";
}

TEST_F(ShopTest, TheNoAdsPackIsDiscountedForHalfAnHourEveryTwoHoursUntilAdsAreOff) {
    StartColony();
    UntilLoaded();
    const SaleManager& sale = driver.Resolve<SaleManager>();
    int changes = 0;
    // The subscription is kept in a variable so that it goes on counting until the test ends.
    const Subscription counting = sale.DiscountChanged.Subscribe([&] { ++changes; });
    // Sets the clock and plays one step, so that the manager meets the new time before the next
    // check.
    const auto at = [&](DateTime when) {
        driver.host.clock.now = when;
        driver.Step();
    };
    driver.Step();
    EXPECT_FALSE(sale.IsDiscount());
    const DateTime next = Record<DiscountData>().NextDiscountTime;
    // The stored time is local, so the clock is shifted by its offset before the two are compared.
    // For the same reason the times below go back through ToUtc before they are set.
    EXPECT_NEAR(next - driver.host.clock.now.ToLocal(driver.host.clock.offsetSeconds), 2 * 3600, 1);
    // The extra half second keeps the step's own length from turning the expected 10 seconds into
    // 9.
    at(next.AddSeconds(-10.5).ToUtc());
    EXPECT_EQ(sale.TimeToNext(), "00:10");
    at(next.ToUtc());
    EXPECT_TRUE(sale.IsDiscount());
    at(next.AddSeconds(30 * 60).ToUtc());
    EXPECT_FALSE(sale.IsDiscount());
    EXPECT_EQ(changes, 2);
    // The wait counts from the end of a discount, not from its start: 1800 + 7200 puts the second
    // start 9000 seconds after the first.
    at(next.AddSeconds(30 * 60 + 2 * 3600).ToUtc());
    EXPECT_TRUE(sale.IsDiscount()) << "The next one starts two hours after the last ended";

    driver.Resolve<CustomAdsService>().SwitchOffAds();
    driver.Step();
    driver.Step();
    EXPECT_FALSE(sale.IsDiscount());
    // On, off, on, and off again when the ads are switched off makes 4 changes.
    EXPECT_EQ(changes, 4) << "Once more when the pack is no longer on offer";
}

TEST(SaleSchedule, AMalformedRemoteTimeFallsBackToTheDefault) {
    // 1 * 3600 + 30 * 60 + 5 = 5405 seconds since midnight.
    EXPECT_EQ(SaleManager::ParseTimeOfDay("01:30:05", 7), 5405);
    // Two digits in each of three fields are required, with hours below 24 and minutes below 60,
    // and nothing may follow. The default of 7 equals none of the times these texts resemble, so a
    // partial parse would show.
    for (const char* text : {"", "1:30:00", "24:00:00", "01:60:00", "01:30", "01:30:00x", "aa:bb:cc"})
        EXPECT_EQ(SaleManager::ParseTimeOfDay(text, 7), 7) << text;
}

}  // namespace
}  // namespace tests
