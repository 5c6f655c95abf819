/*
 * Checks single pieces of shop interface in a live colony: the no-ads offer in the settings, the
 * sale button with its animation, and the video icon on rewarded buttons. The tests change the
 * remote variant, the discount record or the ads service underneath, let some time pass, and look
 * at which views are on the screen.
 */
#include "core/windows/windows_controller.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "services/ads/custom_ads_service.h"
#include "shop/popups/sale_popup.h"
#include "shop/popups/sale_views.h"
#include "shop/purchase/sale_manager.h"
#include "shop_fixture.h"

namespace tests {
namespace {

/// The colony with the settings open, where the no-ads pack is offered on its discount schedule.
class NoAdsOffer : public ShopTest {
protected:
    // The variant is set once the game is loaded but before the settings open, so the offer is
    // first seen in the wanted guise. The final pause lets the window settle.
    void OpenSettings(int variant) {
        StartColony();
        UntilLoaded();
        driver.Resolve<ShopRemoteConfig>().NoAds_FreeReward = variant;
        TapWhenShown("MainScreenWindowView/settingsButton");
        driver.Until("SettingsWindowView/contactUsButton");
        driver.Wait(0.5);
    }
    // Collects the visible guises in the order of this list. Comparing the whole list catches two
    // guises shown at once, which a check for the expected one alone would miss.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* view : {"noDiscountView", "noDiscountView2", "discountView", "discountView2"}) {
            if (driver.Sees(fmt::format("SettingsWindowView/noAdsOffer/{}", view))) shown.emplace_back(view);
        }
        return shown;
    }
};

TEST_F(NoAdsOffer, ShowsOneGuiseForTheScheduleAndTheVariantAndNoneOnceBought) {
    OpenSettings(1);
    EXPECT_THAT(Shown(), testing::ElementsAre("noDiscountView2"));
    EXPECT_EQ(driver.TextOf("SettingsWindowView/noDiscountView2/buyButton/label"), "Free");

    // Its discount begins when the interval since the last one is over, and its countdown runs.
    driver.Resolve<ShopRemoteConfig>().NoAds_FreeReward = 0;
    // Makes the discount due now instead of waiting out the interval; the wait after it gives the
    // schedule time to notice.
    Record<DiscountData>().NextDiscountTime = driver.host.clock.now;
    driver.Wait(1.5);
    ASSERT_TRUE(driver.Resolve<SaleManager>().IsDiscount());
    EXPECT_THAT(Shown(), testing::ElementsAre("discountView"));
    EXPECT_EQ(driver.TextOf("SettingsWindowView/discountView/timer/label"),
              driver.Resolve<SaleManager>().TimeToNextShort());

    driver.Tap("SettingsWindowView/discountView/buyButton");
    driver.Wait(0.5);
    // Variant 0 on discount sells the id without a trailing 2.
    EXPECT_TRUE(Owns("noadsfreerewarddiscount"));
    EXPECT_TRUE(driver.Resolve<CustomAdsService>().IsNoAds());
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

// The sale view is added to the main screen by hand and driven directly, so its timing does not
// depend on the offer's own schedule.
TEST_F(ShopTest, TheSaleButtonBouncesInOnceAndOutAgainAndTheNoAdsWindowClosesAtATap) {
    StartColony();
    UntilLoaded();
    Node& screen = driver.Visible("MainScreenWindowView");
    MainScreenSaleView& sale = screen.Instantiate("ui/shop/main_screen_sale").Get<MainScreenSaleView>();
    int clicks = 0;
    const Subscription counting = sale.Clicked.Subscribe([&] { ++clicks; });
    sale.SetActive(true);
    // Less than the bounce takes, so the second SetActive falls in the middle of it.
    driver.Wait(0.25);
    sale.SetActive(true);  // Already coming: the bounce goes on, not again from the start.
    const float halfway = sale.GetNode().LocalScale().x;
    EXPECT_GT(halfway, 0.f);
    // 0.25 + 0.35 = 0.6 seconds after the first call the view has its full size. A restarted
    // bounce would have had just 0.35 seconds.
    driver.Wait(0.35);
    EXPECT_FLOAT_EQ(sale.GetNode().LocalScale().x, 1);
    sale.SetTimer("12:34");
    driver.Expect("MainScreenSaleView/timer", "12:34");
    driver.Tap("MainScreenSaleView/button");
    EXPECT_EQ(clicks, 1);
    sale.SetActive(false);
    driver.Wait(0.6);
    // The node is switched off after the bounce out, not merely scaled down.
    EXPECT_FALSE(sale.GetNode().IsActiveSelf());

    auto& windows = driver.Resolve<WindowsController>();
    TaskScope scope(Game().scheduler);
    scope.Run(windows.ShowModalWindow<NoAdsWindowController>());
    driver.Until("NoAdsWindowView/hint");
    driver.Wait(0.5);
    driver.Tap("NoAdsWindowView/tapArea");
    driver.UntilGone("NoAdsWindowView");
}

TEST_F(ShopTest, TheVideoIconOnRewardedButtonsGoesOnceRewardsAreFree) {
    StartColony();
    UntilLoaded();
    TapWhenShown("MainScreenWindowView/skinButton");
    driver.Until("SkinsWindowView/buyForAdsButton");
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/icon"));
    driver.Resolve<CustomAdsService>().SetRewardFree();
    // Leaves and reopens the screen, so the button is looked at on a fresh showing after rewards
    // became free.
    TapWhenShown("SkinsWindowView/colonyButton");
    TapWhenShown("MainScreenWindowView/skinButton");
    driver.Until("SkinsWindowView/buyForAdsButton");
    EXPECT_FALSE(driver.Sees("SkinsWindowView/buyForAdsButton/icon"));
    // The button itself stays and its price is seen in place of the icon.
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/price"));
}

}  // namespace
}  // namespace tests
