/*
 * Plays the shop screen as a user would: opens it, scrolls to a section, taps an entry, and checks
 * the balance, the flying icons and which buttons answer. Further tests cover the message panel
 * and the rewarded gems ladder, whose waits are checked against time played, time away and a clock
 * set back. The fixture opens the shop with no gems, so balances in the tests are counted from 0.
 * Pauses after taps let scrolling and window animations finish before the next tap.
 */
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "boosters/skins/skins_data.h"
#include "colony/economy/level_upgrades.h"
#include "engine/ui/controls/button.h"
#include "services/ads/custom_ads_service.h"
#include "shop/popups/popup_view.h"
#include "shop/purchase/rewarded_stage_manager.h"
#include "shop/window/gems_for_ads.h"
#include "shop/window/shop_window_model.h"
#include "shop_fixture.h"

namespace tests {
namespace {

/// The colony with the shop screen open.
class ShopWindowTest : public ShopTest {
protected:
    // The gems are emptied before the shop opens, so no test begins with what the colony had.
    void OpenShop() {
        StartColony();
        UntilLoaded();
        Resources().SetResource(ResourceType::gem, 0);
        TapWhenShown("MainScreenWindowView/storeButton");
        driver.Until("ShopWindowView/offersTab");
        driver.Wait(0.5);
    }
    /// Scrolls to the tab's section and taps the entry's buy button.
    void BuyInShop(std::string_view tab, std::string_view entry) {
        // The tab scrolls the list to its section, and the tap on the entry has to wait until that
        // scroll is over.
        driver.Tap(fmt::format("ShopWindowView/{}", tab));
        driver.Wait(1);
        driver.Tap(fmt::format("ShopWindowView/{}/buyButton", entry));
    }
    // Reads the flag on the button and does not tap, so asking has no effect on the shop.
    bool Answers(std::string_view entry) {
        return driver.Visible(fmt::format("ShopWindowView/{}/buyButton", entry)).Get<Button>().interactable;
    }
    // Counts the icons now in the air as the children of the flyer node; 0 means that they have
    // all landed.
    int Flying() { return static_cast<int>(driver.Visible("ShopWindowView/flyer").Children().size()); }
};

TEST_F(ShopWindowTest, TheBottomBarOfTheColonyMapAndSkinsScreensLeadsToTheShopAndBack) {
    OpenShop();
    EXPECT_EQ(Sent("shop_open"), 1);
    // The tab that is on takes the list back to its section.
    driver.Drag("ShopWindowView/scroll", {0, -1200});
    driver.Wait(1);
    // An assertion, because the tap below proves nothing if the drag did not move the heading out
    // of sight.
    ASSERT_FALSE(driver.Sees("ShopWindowView/offersSection/heading"));
    driver.Tap("ShopWindowView/offersTab");
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("ShopWindowView/offersSection/heading"));
    for (const char* screen : {"MapWindowView", "SkinsWindowView"}) {
        // One side is made a std::string so that the texts are compared; two plain char pointers
        // would be compared by address.
        const std::string tab = screen == std::string("MapWindowView") ? "mapButton" : "skinButton";
        driver.Tap("ShopWindowView/" + tab);
        driver.Until(screen);
        driver.Wait(0.5);
        driver.Tap(fmt::format("{}/storeButton", screen));
        driver.Until("ShopWindowView/offersTab");
        driver.Wait(0.5);
    }
    // The battle tab below its level does nothing at all.
    driver.Tap("ShopWindowView/battleModeButton");
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("ShopWindowView/offersTab"));
    // The visits to the map and to the skins closed the shop once each. The battle tab added no
    // third close.
    EXPECT_EQ(Sent("shop_close"), 2);
    driver.Tap("ShopWindowView/colonyButton");
    driver.Until("MainScreenWindowView/foodButton");
    // One first opening and two returns make 3; going back to the colony adds a close but no
    // opening.
    EXPECT_EQ(Sent("shop_open"), 3);
    EXPECT_EQ(Sent("shop_close"), 3);
}

// The gems are in the balance one step after the tap, and the flight is just for show: the count
// is 80 both while the icons fly and after they have landed.
TEST_F(ShopWindowTest, AFreePackFliesAFifthOfItsGemsAndHoldsEveryButtonUntilItHasLanded) {
    OpenShop();
    BuyInShop("gemsTab", "gemsMedium");
    driver.Step();
    EXPECT_EQ(Held(ResourceType::gem), 80);
    EXPECT_EQ(Flying(), 4);
    EXPECT_FALSE(Answers("gemsSmall"));
    // Calls the handler directly, past the pointer input. The balance of 80 at the end shows that
    // this did not buy the small pack.
    driver.Visible("ShopWindowView/gemsSmall/buyButton").Get<Button>().OnClick();  // Held buttons take no tap.
    driver.Wait(2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_TRUE(Answers("gemsSmall"));
    EXPECT_EQ(Held(ResourceType::gem), 80);
}

// 19 gems are one short of the price of 20. The shop answers by scrolling to the gems section and
// must leave both balances and the buttons as they were.
TEST_F(ShopWindowTest, TooFewGemsForFoodSaysNothingAndBringsTheGemsIntoView) {
    OpenShop();
    Resources().SetResource(ResourceType::gem, 19);
    const SuperNumber food = Held(ResourceType::food);
    BuyInShop("foodTab", "foodSmall");
    driver.Wait(1.5);
    EXPECT_FALSE(driver.Sees("ShopWindowView/popup"));
    EXPECT_TRUE(driver.Sees("ShopWindowView/gemsSection/heading"));
    EXPECT_EQ(Held(ResourceType::gem), 19);
    EXPECT_EQ(Held(ResourceType::food), food);
    EXPECT_TRUE(Answers("gemsSmall"));

    // With the gems, the food comes and flies to its counter.
    Resources().SetResource(ResourceType::gem, 20);
    BuyInShop("foodTab", "foodSmall");
    driver.Step();
    // The flight is counted one step after the tap, before the icons can land.
    EXPECT_EQ(Flying(), 5);
    EXPECT_EQ(Held(ResourceType::gem), 0);
    EXPECT_GT(Held(ResourceType::food), food);
}

TEST_F(ShopWindowTest, AVideoThatCannotBeHadShowsItsMessageAndPaysNothing) {
    OpenShop();
    driver.host.device.online = false;
    BuyInShop("gemsTab", "rewarded");
    driver.Until("ShopWindowView/popup/closeButton");
    EXPECT_EQ(driver.TextOf("ShopWindowView/popup/text"), "Please connect to the internet!");
    // An open message holds the other buttons too, and closing it releases them.
    EXPECT_FALSE(Answers("gemsSmall"));
    driver.Wait(0.5);
    driver.Tap("ShopWindowView/popup/closeButton");
    driver.UntilGone("ShopWindowView/popup");
    EXPECT_TRUE(Answers("gemsSmall"));
    EXPECT_EQ(Held(ResourceType::gem), 0);

    // Online, the video pays the stage's gems, which all fly, and the next stage waits.
    driver.host.device.online = true;
    driver.Tap("ShopWindowView/rewarded/buyButton");
    // Waits for the balance itself, with a limit of 30, since the payment comes after the video
    // has ended.
    driver.Until([&] { return Held(ResourceType::gem) == 5; }, 30);
    driver.Step();
    EXPECT_EQ(Flying(), 5);
    driver.Wait(3);
    EXPECT_EQ(driver.Resolve<RewardedStageManager>().StageIndex(), 1);
    EXPECT_FALSE(Answers("rewarded"));
    // Matches 00:04:50 to 00:04:59: the next stage's wait has begun and is a few seconds in.
    EXPECT_THAT(driver.TextOf("ShopWindowView/rewarded/timer"), testing::StartsWith("00:04:5"));
}

// A listener that fails while gems are being granted must not leave the shop with its buttons
// held.
TEST_F(ShopWindowTest, AGrantThatThrowsCountsAsAFailedPurchaseAndReleasesTheButtons) {
    OpenShop();
    Subscription broken = Resources().ResourceUpdated.Subscribe([](const GameResource&) { Fail("The counter broke"); });
    BuyInShop("gemsTab", "gemsSmall");
    driver.Wait(1);
    // Assigning an empty subscription drops the failing listener, so later changes of the balance
    // reach it no more.
    broken = {};
    // The error names the product. It is cleared after the match, and the shop shows the user no
    // message for it.
    EXPECT_THAT(driver.host.log.errors, testing::Contains(testing::HasSubstr("Purchase of gems_small failed")));
    driver.host.log.errors.clear();
    EXPECT_TRUE(Answers("gemsSmall"));
    EXPECT_FALSE(driver.Sees("ShopWindowView/popup"));
}

TEST_F(ShopWindowTest, WhatIsOwnedIsNoLongerOffered) {
    OpenShop();
    // The offline pack's offer goes once it is owned, also when it was bought elsewhere.
    driver.Tap("ShopWindowView/offline/buyButton");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Sees("ShopWindowView/offline"));
    ASSERT_TRUE(Owns("offlinethreehours"));

    // A skin that came from cards is not sold again; the pack goes once all its skins are there.
    auto& skins = Record<boosters::SkinsData>();
    // Unlocks the skins in the record directly, as cards would, without a purchase that could tell
    // the shop about it.
    for (const AntSkin skin : {AntSkin::Lizard, AntSkin::Bee, AntSkin::Ladybug, AntSkin::Mantis})
        skins.SkinsProgress[skin].IsUnlocked = true;
    // Any one no-ads pack hides all four of its guises.
    ASSERT_TRUE(Buy("noadsfreereward2").IsSuccess());
    // Goes to the map and back so that the shop builds its list again from the changed record.
    driver.Tap("ShopWindowView/mapButton");
    driver.Until("MapWindowView/storeButton");
    driver.Wait(0.5);
    driver.Tap("MapWindowView/storeButton");
    driver.Until("ShopWindowView/offersTab");
    driver.Wait(0.5);
    for (const char* gone : {"offline", "skinLizard", "skinPack", "packNoDiscount", "packNoDiscount2", "packDiscount",
                             "packDiscount2", "rewarded", "ladder", "noAds", "freeReward"}) {
        // Looks at the nodes' active state because Sees is also false for an entry that is merely
        // scrolled out of view.
        EXPECT_FALSE(driver.Visible("ShopWindowView").Find(gone)->IsActiveInHierarchy()) << gone;
    }
    // The counter-check: a skin that is not owned is still offered, so the list was not simply
    // emptied.
    EXPECT_TRUE(driver.Visible("ShopWindowView").Find("skinRobot")->IsActiveInHierarchy());
}

TEST_F(ShopWindowTest, SugarIsSoldForGemsAtTheDearestArmyUpgradeAndTheIncomeShowsWhatWasBought) {
    OpenShop();
    auto& sugar = driver.Resolve<battle::BattleCurrencyProgressModel>();
    // The small portion is three times the dearest upgrade's price. It is worked out before the
    // purchase and compared with both the title and the balance.
    const SuperNumber amount = driver.Resolve<battle::PlayerUpgradeProgressModel>().HighestPrice() * SuperNumber(3.f);
    Resources().SetResource(ResourceType::gem, 20);
    const SuperNumber before = sugar.SoftCurrency();
    BuyInShop("sugarTab", "sugarSmall");
    EXPECT_EQ(driver.TextOf("ShopWindowView/sugarSmall/title"), amount.ToLine("0.#"));
    // With no icon to fly, the entry bounces away and comes back whole.
    const Node& entry = *driver.Visible("ShopWindowView").Find("sugarSmall/scale");
    driver.Wait(0.3);
    // Caught during the bounce: 0.3 seconds in, the entry is clearly smaller, and 1.2 seconds
    // later it is whole again.
    EXPECT_LT(entry.LocalScale().x, 0.9f);
    driver.Wait(1.2);
    EXPECT_FLOAT_EQ(entry.LocalScale().x, 1);
    EXPECT_EQ(sugar.SoftCurrency(), before + amount);
    EXPECT_EQ(Held(ResourceType::gem), 0);

    EXPECT_EQ(driver.TextOf("ShopWindowView/income/label"), "+0%");
    ASSERT_TRUE(Buy("ant_power_x2").IsSuccess());
    // The label shows the gain over the base, so a multiplier of 2 reads +100%. It changes while
    // the shop stays open.
    EXPECT_EQ(driver.TextOf("ShopWindowView/income/label"), "+100%");
}

// The flag passed to Show chooses between a yes/no question and a plain message. The close button
// of a plain message answers false, like No.
TEST_F(ShopWindowTest, TheMessagePanelAnswersYesOnlyForYes) {
    OpenShop();
    PopupView& panel = driver.Visible("ShopWindowView").Find("popup")->Get<PopupView>();
    for (const auto& [button, expected] : {std::pair{"yesButton", true}, std::pair{"noButton", false}}) {
        // Declared before the scope in each round, so the coroutine's pointer to it stays valid as
        // long as the scope lives.
        std::optional<bool> answer;
        TaskScope scope(Game().scheduler);
        scope.Run([](PopupView* view, std::optional<bool>* out) -> Task<> {
            out->emplace(co_await view->Show("Sure?", true));
        }(&panel, &answer));
        driver.Until(fmt::format("ShopWindowView/popup/{}", button));
        EXPECT_FALSE(driver.Sees("ShopWindowView/popup/closeButton"));
        driver.Wait(0.4);
        driver.Tap(fmt::format("ShopWindowView/popup/{}", button));
        driver.Until([&] { return answer.has_value(); });
        EXPECT_EQ(*answer, expected) << button;
        // The panel must be gone before the next round shows it again.
        driver.UntilGone("ShopWindowView/popup");
    }

    // A message with one close button leaves no room for the answers it does not have.
    std::optional<bool> answer;
    TaskScope scope(Game().scheduler);
    scope.Run([](PopupView* view, std::optional<bool>* out) -> Task<> {
        out->emplace(co_await view->Show("Done.", false));
    }(&panel, &answer));
    driver.Until("ShopWindowView/popup/closeButton");
    EXPECT_FALSE(driver.Sees("ShopWindowView/popup/answers"));
    driver.Wait(0.4);
    driver.Tap("ShopWindowView/popup/closeButton");
    driver.Until([&] { return answer.has_value(); });
    EXPECT_FALSE(*answer);
}

// Walks the model through its states without a game. Accept counts after Open and otherwise just
// logs an error; Close turns an open offer into a skip but leaves an accepted one alone.
TEST(AnalyticsPopupModel, OnlyAnOfferOnShowIsTakenOrPassedOver) {
    drive::RecordingLog sink;
    Log log{sink};
    AnalyticsPopupModel popup(log);
    popup.Accept();
    EXPECT_EQ(popup.Current(), AnalyticsPopupModel::State::skip);
    EXPECT_EQ(sink.Count("shop_rewarded_gems popup wrong state for accept skip"), 1);
    popup.Open();
    popup.Accept();
    EXPECT_EQ(popup.Current(), AnalyticsPopupModel::State::accept);
    popup.Close();
    EXPECT_EQ(popup.Current(), AnalyticsPopupModel::State::accept);
    popup.Open();
    popup.Close();
    EXPECT_EQ(popup.Current(), AnalyticsPopupModel::State::skip);
}

// Claims the first rung for 5 gems, waits out its timer, then lets the whole ladder expire.
TEST_F(ShopWindowTest, TheGemsLadderPaysEachRungAfterItsWaitAndStartsAgainAfterItsTime) {
    OpenShop();
    auto& ladder = driver.Resolve<GemsForAdsModel>();
    driver.Tap("ShopWindowView/gemsTab");
    driver.Wait(1);
    driver.Tap("ShopWindowView/ladder/getButton");
    driver.Until([&] { return Held(ResourceType::gem) == 5; }, 30);
    driver.Wait(0.5);
    EXPECT_EQ(ladder.Data().Step, 1);
    EXPECT_FALSE(driver.Sees("ShopWindowView/ladder/getButton"));
    // Just under five minutes are left, shown as minutes and seconds.
    EXPECT_THAT(driver.TextOf("ShopWindowView/ladder/timer"), testing::StartsWith("04:5"));
    EXPECT_FALSE(driver.Sees("ShopWindowView/ladder/timerHeader"));
    // The half second already played since the claim gives this wait its margin.
    driver.Wait(ladder.Timers()[0]);
    EXPECT_TRUE(driver.Sees("ShopWindowView/ladder/getButton"));

    // Past its reset time the ladder starts again from the first rung.
    driver.Away(ladder.ResetTime() + 10);
    driver.Wait(0.5);
    EXPECT_EQ(ladder.Data().Step, 0);
    EXPECT_EQ(driver.TextOf("ShopWindowView/item1/gemsText"), "+5");
}

TEST_F(ShopWindowTest, TheLaddersWaitRunsOnWhileTheGameIsAwayWithTheShopOpen) {
    OpenShop();
    auto& ladder = driver.Resolve<GemsForAdsModel>();
    driver.Tap("ShopWindowView/gemsTab");
    driver.Wait(1);
    driver.Tap("ShopWindowView/ladder/getButton");
    driver.Until([&] { return ladder.Data().Step == 1; }, 30);
    driver.Wait(0.5);
    ASSERT_FALSE(driver.Sees("ShopWindowView/ladder/getButton"));
    // Taken from the model so that the test follows the configured wait. The two halves below add
    // up to the full time.
    const double wait = ladder.Timers()[0];
    driver.Away(wait / 2);
    driver.Wait(0.5);
    const int half = static_cast<int>(wait / 2);
    // Compared as text, which works because both sides are zero-padded minutes and seconds: a wait
    // of 300 gives the bound "02:30", and "02:29" sorts before it.
    EXPECT_LE(driver.TextOf("ShopWindowView/ladder/timer"), fmt::format("{:02}:{:02}", half / 60, half % 60));
    driver.Away(wait / 2);
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("ShopWindowView/ladder/getButton"));
}

TEST_F(ShopWindowTest, AClockSetBackAfterAClaimLeavesTheLadderOnlyItsOwnWait) {
    OpenShop();
    auto& ladder = driver.Resolve<GemsForAdsModel>();
    // A day and then a year. The second round goes on from the rung that the first one reached, so
    // each has a fresh claim.
    for (const double back : {86400.0, 365 * 86400.0}) {
        driver.Tap("ShopWindowView/gemsTab");
        driver.Wait(1);
        // Read before the claim, because the wait that follows belongs to the rung just claimed
        // and is looked up by this index below.
        const int step = ladder.Data().Step;
        driver.Tap("ShopWindowView/ladder/getButton");
        driver.Until([&] { return ladder.Data().Step == step + 1; }, 30);
        // Back in the colony, the clock is set back; the shop counts the wait again when it opens.
        TapWhenShown("ShopWindowView/colonyButton");
        driver.Until("MainScreenWindowView/storeButton");
        // A negative time away sets the clock back, so the stored claim now lies in the future.
        driver.Away(-back);
        TapWhenShown("MainScreenWindowView/storeButton");
        driver.Until("ShopWindowView/gemsTab");
        driver.Tap("ShopWindowView/gemsTab");
        driver.Wait(1);
        const double wait = ladder.Timers()[static_cast<std::size_t>(step)];
        // Counted plainly from the stored claim, the wait would have grown by the whole day or
        // year. The timer may show at most the rung's own wait.
        EXPECT_LE(driver.TextOf("ShopWindowView/ladder/timer"), fmt::format("{:02}:00", static_cast<int>(wait) / 60));
        driver.Wait(wait);
        EXPECT_TRUE(driver.Sees("ShopWindowView/ladder/getButton")) << back;
    }
}

TEST_F(ShopWindowTest, AFinishedGemsLadderCountsDownItsWaitInMinutesAndSecondsWithoutTheHours) {
    // The whole ladder was climbed half an hour ago; it starts again a day after its first claim.
    constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // The save counts ticks of 100 nanoseconds, 10,000,000 to the second, from the start of year
    // 1. The Unix seconds are therefore scaled here and shifted by the epoch's offset below.
    const auto ticks = static_cast<std::int64_t>(driver.host.clock.now.AddSeconds(-1800).UnixSeconds() * 1e7);
    GiveSave("GemsForAdsData",
             fmt::format(R"({{"Step": 0, "StartTime": {0}, "PreviousGetTime": {0}}})", ticks + UnixEpochTicks));
    OpenShop();
    driver.Tap("ShopWindowView/gemsTab");
    driver.Wait(1);
    // The header marks the wait for the whole ladder; it was not shown during the wait between two
    // rungs.
    EXPECT_TRUE(driver.Sees("ShopWindowView/ladder/timerHeader"));
    EXPECT_FALSE(driver.Sees("ShopWindowView/ladder/getButton"));
    // 23 h 29 min 59 s are left.
    EXPECT_THAT(driver.TextOf("ShopWindowView/ladder/timer"), testing::StartsWith("29:5"));
}

// One index lies past the end and one before the start; both must be caught before they are used
// to look up a rung.
TEST_F(ShopTest, AStoredStepBeyondTheGemsLadderStartsItAgain) {
    for (const int step : {9, -1}) {
        GiveSave("GemsForAdsData", fmt::format(R"({{"Step": {}}})", step));
        StartColony();
        EXPECT_EQ(driver.Resolve<GemsForAdsModel>().Data().Step, 0) << step;
        // Ends this game so that the next round can start on its own save.
        driver.Quit();
    }
}

}  // namespace
}  // namespace tests
