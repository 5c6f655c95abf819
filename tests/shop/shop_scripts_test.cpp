/*
 * Plays written scripts against the shop and then checks the state they leave behind. Saves are
 * laid down first, the colony is started on them, and a script or an "away" command moves the game
 * on. The sale test mixes such commands with direct taps to follow one offer through its period,
 * its cooldown and the next period.
 */
#include "boosters/boosters/booster_model_container.h"
#include "shop/offers/offer_models.h"
#include "shop_fixture.h"

namespace tests {
namespace {

constexpr double Hour = 3600;

/// Plays the shop's scripts of `tools/drive/scripts` on the saves that each names.
class ShopScripts : public ShopTest {
protected:
    void PlayScript(std::string_view name) {
        Play(driver.host.files.Read(Path(SOURCE_FOLDER) / "tools/drive/scripts" / name));
    }
};

TEST_F(ShopScripts, TheShopOpensFromEveryScreenAndSellsForFreeForGemsAndForAVideo) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 0);
    PlayScript("shop_tour.txt");
    // Read from the save file, so the stage has not just moved on in memory but been stored. Index
    // 1 means that one video was paid out.
    EXPECT_THAT(driver.host.files.Read(data.path / "Saves/RewardedData.sav"), testing::HasSubstr(R"("StageIndex": 1)"));
}

// The other boosters get a long cooldown and the ant speed booster is given as already selected,
// so the script meets a known offer.
TEST_F(ShopScripts, AShortfallInABoosterWindowAndInTheWelcomeBackGoesThroughTheMiniShopAndBack) {
    GiveAnts(4);
    for (const char* booster :
         {"AutoClick", "BonusFood", "BonusGems", "FullRefill", "FreeGrow", "AntPower", "FreeUpgrade"})
        GiveSave(fmt::format("{}BoosterData", booster), R"({"LocationSaves": {"Forest": {"Cooldown": 100000}}})");
    GiveSave("AntSpeedBoosterData",
             R"({"LocationSaves": {"Forest": {"IsSelected": true, "SlotIndex": 0, "OfferDuration": 40}}})");
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 0);
    PlayScript("shop_shortfall.txt");
    EXPECT_TRUE(driver.Resolve<BoosterModelContainer>().AntSpeedModel().IsActive());
    EXPECT_FALSE(driver.Sees("WelcomeBackWindowView"));
    EXPECT_FALSE(driver.Sees("MiniShopView"));
    // Two shortfalls, one in the booster window and one in the welcome back, make two visits, and
    // each must be closed as well.
    EXPECT_EQ(Sent("shop_open"), 2);
    EXPECT_EQ(Sent("shop_close"), 2);
}

TEST_F(ShopScripts, TheSaleKeepsItsScheduleAcrossTimeAwayAndTheShopShowsItsDiscount) {
    GiveAnts(8);
    GiveSave("SaleOfferData", R"({"IsSelected": true, "FinishOfferTime": "2026-06-01T16:00:00Z"})");
    StartColony();
    UntilLoaded();
    SaleOfferModel& sale = driver.Resolve<SaleOfferModel>();
    ASSERT_TRUE(sale.IsSelected());
    EXPECT_FALSE(sale.IsSale());

    // Its period ends while the player is away, and the game sees it end at the return: the cooldown counts from then.
    Play("away 18000\n");
    // Taken right after the return, before any window is answered, as the new cooldown is measured
    // from here.
    const DateTime back = driver.host.clock.now;
    TapWhenShown("WelcomeBackWindowView/plainButton");
    driver.UntilGone("WelcomeBackWindowView");
    EXPECT_FALSE(sale.IsSelected());
    // In this model the sale holds between the periods: it was false while the offer was selected
    // and is true once that has ended.
    EXPECT_TRUE(sale.IsSale());
    // Had the cooldown counted from the stored end of the period, this would be off by the time
    // between that end and the return.
    EXPECT_NEAR(sale.Save().FinishCooldownTime - back, 10 * Hour, 1);
    TapWhenShown("MainScreenWindowView/storeButton");
    driver.Until("ShopWindowView/packDiscount/buyButton");
    EXPECT_FALSE(driver.Sees("ShopWindowView/packNoDiscount"));
    // Between two periods there is no countdown to show.
    EXPECT_FALSE(driver.Sees("ShopWindowView/packDiscount/scale/timerPlate"));

    driver.Wait(0.5);
    driver.Tap("ShopWindowView/colonyButton");
    driver.Until("MainScreenWindowView/foodButton");
    // 36000 seconds are the ten hours of the cooldown, so the next period is due at the return.
    Play("away 36000\n");
    TapWhenShown("WelcomeBackWindowView/plainButton");
    driver.Until([&] { return sale.IsSelected(); }, 30);
    // The wide tolerance of 20 seconds allows for the time played while waiting for the offer to
    // be selected.
    EXPECT_NEAR(sale.Save().FinishOfferTime - driver.host.clock.now, 4 * Hour, 20);
    TapWhenShown("MainScreenWindowView/storeButton");
    driver.Until("ShopWindowView/packDiscount/scale/timerPlate");
    driver.Wait(1);
    // Matches 03:50 to 03:59, just under the four hours of a new period.
    EXPECT_THAT(driver.TextOf("ShopWindowView/packDiscount/scale/timerPlate/timer"), testing::StartsWith("03:5"));
}

}  // namespace
}  // namespace tests
