/*
 * Plays the example shop through a driver that taps, drags and waits as a player would, then
 * checks the outcome on the screen and in the user profile. The fixture composes the example game,
 * and Start() has to run before Profile(), View() or Pages(), since these look into the running
 * game. They look things up anew at each call, so they still work after a restart or a change of
 * tab. The tests follow a good from its page, through a tap and its unlocking, to being owned,
 * selected and equipped, which are separate states here.
 */
#include "core/profile/base_user_profile_model.h"
#include "engine/ui/controls/pager.h"
#include "examples/shop/example_shop.h"
#include "library/shop_framework/shop_controller.h"
#include "library/shop_framework/shop_model.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace library::shop;
using testing::ElementsAre;

class ShopExampleTest : public DrivenTest {
protected:
    ShopExampleTest() : DrivenTest(examples::ComposeShopExample) {}

    void Start() {
        driver.Start();
        driver.Until("ExampleShopScreen/unlockButton");
    }
    core::BaseUserProfileModel& Profile() { return driver.Resolve<core::BaseUserProfileModel>(); }
    // front() gives a pointer and [0] dereferences it, so the active scene must already hold a
    // ShopView. Call it again after a restart instead of keeping the reference.
    ShopView& View() { return Game().scenes.Active()->Root().GetAllInChildren<ShopView>().front()[0]; }
    /// The goods on each page, by id.
    std::vector<std::vector<std::string>> Pages() {
        std::vector<std::vector<std::string>> pages;
        for (ShopShowroomPage* page :
             Game().scenes.Active()->Root().Find("pager")->GetAllInChildren<ShopShowroomPage>()) {
            // Inactive pages and cells are left out, so the result holds only what is switched on.
            // An active page without active cells would still add an empty list.
            if (!page->GetNode().IsActiveSelf()) continue;
            auto& ids = pages.emplace_back();
            for (ShopListElement* cell : page->GetNode().GetAllInChildren<ShopListElement>()) {
                if (cell->GetNode().IsActiveSelf()) ids.push_back(cell->Item().InventoryId());
            }
        }
        return pages;
    }
    /// Taps a good's cell on whatever page it is.
    void TapGood(const std::string& id) {
        // Drags in one direction only, at most PageCount() times, and stops as soon as the cell is
        // seen. The good must therefore lie on the current page or on one that such drags reach.
        for (int page = 0; page < View().PageCount() && !driver.Sees("ShopView/" + id); ++page) {
            driver.Drag("ShopView/pager", {-500, 0});
            // Gives the pager time to move before the loop looks for the cell again.
            driver.Wait(0.5);
        }
        driver.Tap("ShopView/" + id);
    }
    // Asks for the whole hierarchy, so a video node under an inactive parent counts as not
    // playing.
    bool VideoPlaying() { return Game().scenes.Active()->Root().Find("video")->IsActiveInHierarchy(); }
};

TEST_F(ShopExampleTest, EachUnlockKindStartsAPageAndOnlyLockedCoinGoodsShowAPrice) {
    Start();
    // One inner list per page, in order. The star and the card, which the video unlocks, share the
    // third page, and the sword, paid for with keys, begins the fourth.
    EXPECT_THAT(Pages(), ElementsAre(ElementsAre("ant", "food", "dna", "gem", "nest", "map"), ElementsAre("sugar"),
                                     ElementsAre("star", "card"), ElementsAre("sword", "bag")));
    EXPECT_TRUE(driver.Sees("ShopView/food/price"));
    EXPECT_FALSE(driver.Sees("ShopView/ant/price"));  // Free for everybody.
    EXPECT_FALSE(driver.Sees("ShopView/ant/lock"));
    TapGood("star");
    // A cell on another page would show no price either. The lock seen next proves that the star's
    // cell is in view.
    EXPECT_FALSE(driver.Sees("ShopView/star/price"));
    EXPECT_TRUE(driver.Sees("ShopView/star/lock"));

    driver.Tap("ExampleShopScreen/tabs/badge");
    EXPECT_THAT(Pages(),
                ElementsAre(ElementsAre("ant_power", "food_tap"), ElementsAre("dna_speed"), ElementsAre("dna_limit")));
}

TEST_F(ShopExampleTest, ANewPlayerWearsTheFreeGoodOfEachCategory) {
    Start();
    EXPECT_TRUE(Profile().HasItem("ant") && Profile().HasItem("ant_power"));
    EXPECT_EQ(Profile().GetEquippedItemId("emblem"), "ant");
    EXPECT_EQ(Profile().GetEquippedItemId("badge"), "ant_power");
    EXPECT_TRUE(driver.Sees("ShopView/ant/selection"));
    EXPECT_TRUE(driver.Sees("ShopView/preview/icon"));
}

TEST_F(ShopExampleTest, AFreeGoodThatNobodyGrantedIsSelectedButNotEquipped) {
    // A player who already wears a good is given nothing.
    driver.host.files.CreateFolders(data.path / "Saves");
    // Both files have to be there before Start(), so that the first load finds a player who owns
    // one food and wears it.
    driver.host.files.Write(data.path / "Saves/UserData.sav", R"({"$type": "core.UserData, BrimvaleCommon",
        "EquippedItemIds": {"$type": "Map<string, string>", "emblem": "food"}})");
    driver.host.files.Write(data.path / "Saves/UserInventory.sav", R"({"$type": "core.UserInventory, BrimvaleCommon",
        "_inventoryItems": {"$type": "Map<string, double>", "food": 1}})");
    Start();
    EXPECT_FALSE(Profile().HasItem("ant"));
    // The tap moves the selection to a good that is not owned, while the equipped one stays food.
    driver.Tap("ShopView/ant");
    EXPECT_TRUE(driver.Sees("ShopView/ant/selection"));
    EXPECT_EQ(Profile().GetEquippedItemId("emblem"), "food");
}

TEST_F(ShopExampleTest, UnlockingPaysTheCostThenSelectsAndEquipsTheGood) {
    Start();
    TapGood("food");
    driver.Tap("ExampleShopScreen/unlockButton");  // No coins yet.
    EXPECT_FALSE(Profile().HasItem("food"));
    EXPECT_TRUE(driver.Sees("ShopView/food/lock"));

    // One top-up covers the price of food and leaves 50 coins, which both the profile and the
    // wallet label must show.
    driver.Tap("ExampleShopScreen/topUp/coins");
    driver.Tap("ExampleShopScreen/unlockButton");
    EXPECT_TRUE(Profile().HasItem("food"));
    EXPECT_EQ(Profile().GetCurrencyCount("coins"), 50);
    driver.Expect("ExampleShopScreen/wallet/coins", "50");
    EXPECT_FALSE(driver.Sees("ShopView/food/lock"));
    EXPECT_TRUE(driver.Sees("ShopView/food/selection"));
    EXPECT_EQ(Profile().GetEquippedItemId("emblem"), "food");
    EXPECT_TRUE(driver.Sees("ShopView/preview/icon"));

    // An owned good needs no unlock button: the tap alone equips it.
    driver.Tap("ShopView/ant");
    EXPECT_EQ(Profile().GetEquippedItemId("emblem"), "ant");

    // One top-up of keys is exactly the price of the sword, so the balance ends at 0.
    driver.Tap("ExampleShopScreen/topUp/keys");
    TapGood("sword");
    driver.Tap("ExampleShopScreen/unlockButton");
    EXPECT_EQ(Profile().GetEquippedItemId("emblem"), "sword");
    EXPECT_EQ(Profile().GetCurrencyCount("keys"), 0);

    driver.Restart();
    driver.Until("ExampleShopScreen/unlockButton");
    // SelectedCell() may be null, and the assertion ends the test before the next line would
    // dereference it.
    ASSERT_NE(View().SelectedCell(), nullptr);
    EXPECT_EQ(View().SelectedCell()->Item().InventoryId(), "sword");
    EXPECT_TRUE(Profile().HasItem("food"));
}

TEST_F(ShopExampleTest, RewardGoodsUnlockAfterTheVideoEvenWhenTheShopHasClosed) {
    Start();
    driver.Tap("ExampleShopScreen/videoButton");
    EXPECT_TRUE(VideoPlaying());
    driver.Wait(examples::ExampleRewardManager::VideoSeconds + 0.1);
    const bool star = Profile().HasItem("star"), card = Profile().HasItem("card");
    // Which of the two goods the video gives is left open. Being unequal means that exactly one of
    // them was unlocked.
    EXPECT_NE(star, card);

    driver.Tap("ExampleShopScreen/videoButton");
    // The shop is hidden while the video still runs, so the reward has to arrive without an open
    // view. Only one reward good is left, so afterwards both are owned.
    View().Hide();
    driver.Wait(examples::ExampleRewardManager::VideoSeconds + 0.1);
    EXPECT_TRUE(Profile().HasItem("star") && Profile().HasItem("card"));

    View().Show();
    driver.Tap("ExampleShopScreen/videoButton");  // Nothing is left to unlock for a reward.
    EXPECT_FALSE(VideoPlaying());
}

TEST_F(ShopExampleTest, AnUnknownCategoryLeavesTheShopAsItWas) {
    Start();
    // The error must come before any state changes: the category stays emblem and its four pages
    // stay up.
    EXPECT_THAT([&] { View().OnInventoryCategorySelected("hats"); }, FailsWith("no inventory \"hats\""));
    EXPECT_EQ(View().ShopInventoryCategory(), "emblem");
    EXPECT_EQ(Pages().size(), 4U);
    driver.Tap("ExampleShopScreen/tabs/badge");
    EXPECT_EQ(View().ShopInventoryCategory(), "badge");
    EXPECT_EQ(Pages().size(), 3U);
    const ShopModel& model = View().Controller().Model();
    EXPECT_EQ(model.GetCategoryItems(static_cast<int>(ShopCategory::UnlockAsReward)).size(), 1U);
    // A number that is no kind throws, rather than giving an empty list.
    EXPECT_THAT([&] { model.GetCategoryItems(7); }, FailsWith("no goods of kind 7"));
}

/// Each reload frees the goods and makes new ones, which the allocator of the release build puts where earlier ones
/// were; under the sanitizers freed memory is held back, so it is played there.
using LongShopExample = ShopExampleTest;

TEST_F(LongShopExample, AfterTheTabsSwitchedATapEquipsTheGoodTappedWhereverItLies) {
    const std::vector<std::string> goods{"ant", "food", "dna", "gem", "nest", "map"};
    Start();
    // With all six goods owned, each tap below equips at once and no unlocking comes between.
    for (const std::string& good : goods) Profile().AddItem(good, 1);
    // Six goods give 36 ordered pairs, less 6 of a good with itself: 30 rounds, each with two tab
    // switches that reload the goods between the two taps.
    for (const std::string& before : goods) {
        for (const std::string& after : goods) {
            if (after == before) continue;
            driver.Tap("ShopView/" + before);
            // Stops the test if the first tap already failed, since the rest of the round builds
            // on that good being worn.
            ASSERT_EQ(Profile().GetEquippedItemId("emblem"), before);
            driver.Tap("ExampleShopScreen/tabs/badge");
            EXPECT_TRUE(driver.Sees("ShopView/preview/ant_power")) << "the badge's preview, after " << before;
            driver.Tap("ExampleShopScreen/tabs/emblem");
            EXPECT_TRUE(driver.Sees("ShopView/preview/" + before));
            driver.Tap("ShopView/" + after);
            EXPECT_EQ(Profile().GetEquippedItemId("emblem"), after) << "tapped after " << before;
            EXPECT_TRUE(driver.Sees("ShopView/" + after + "/selection"));
            EXPECT_TRUE(driver.Sees("ShopView/preview/" + after));
        }
    }
}

}  // namespace

}  // namespace tests
