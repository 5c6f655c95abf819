/*
 * Buys products through the shopping service and checks what was granted, refused and saved. A
 * table holds one entry per product with a preparation and a check, and one parameterised test
 * takes each entry through purchase, restart, check and a second purchase. The tests after it
 * cover failed requests, the order of saves within a purchase, and the adding up of power bonuses.
 * They all share the fixture's Buy, which plays the game until the answer is there.
 */
#include <nlohmann/json.hpp>

#include "battle/flow/battle_currency_progress_model.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "boosters/boosters/booster_model_container.h"
#include "boosters/skins/skins_data.h"
#include "colony/ants/ant_model.h"
#include "colony/economy/level_upgrades.h"
#include "core/saves/data_container.h"
#include "services/ads/custom_ads_service.h"
#include "shop/purchase/purchase_controller.h"
#include "shop_fixture.h"

namespace tests {
namespace {

// Declared early because the two types need each other: the table entry takes the fixture by
// reference, and the fixture has the entry as its parameter type.
class LongPurchaseTest;

/// One product of each kind, and what must hold after it was bought and the game started again.
struct Purchase {
    // Also serves as the suffix of the test's name, so it must be unique in the table and hold
    // just letters, digits and underscores.
    std::string id;
    // Runs before the first purchase and again before the second, so it must set a state rather
    // than add to it.
    std::function<void(LongPurchaseTest&)> prepare;
    // Runs in the restarted game, so what it sees has come through the saves.
    std::function<void(LongPurchaseTest&)> check;
};

// The functions in the table are not members of the fixture, so the helpers they use are made
// public here by using declarations.
class LongPurchaseTest : public ShopTest, public testing::WithParamInterface<Purchase> {
public:
    using ShopTest::Economy;
    using ShopTest::Held;
    using ShopTest::Owns;
    using ShopTest::Record;
    using ShopTest::Resources;

    // Resolves anew on each call, since the restart between preparation and check replaces the
    // game that an earlier reference came from.
    template <class T>
    T& Get() {
        return driver.Resolve<T>();
    }
    bool IsUnlocked(AntSkin skin) { return Record<boosters::SkinsData>().SkinsProgress.At(skin).IsUnlocked; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Purchase. Without it a failure would print the entry's raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.id;
}

// Fills the slot for products that need nothing, because calling an empty std::function would
// throw.
void NoPreparation(LongPurchaseTest&) {}

// Gems and food are set to 0 before the preparation, so an expected gem count is the grant itself,
// or what is left of the prepared gems after the price.
const std::vector<Purchase> Purchases = {
    {"gems_small", NoPreparation, [](LongPurchaseTest& test) { EXPECT_EQ(test.Held(ResourceType::gem), 30); }},
    // With rewards bought free the video is skipped, and the first stage pays.
    {"gems_for_video", [](LongPurchaseTest& test) { test.Get<CustomAdsService>().SetRewardFree(); },
     [](LongPurchaseTest& test) { EXPECT_EQ(test.Held(ResourceType::gem), 5); }},
    {"starter_pack", NoPreparation,
     [](LongPurchaseTest& test) {
         EXPECT_EQ(test.Held(ResourceType::gem), 150);
         EXPECT_GE(test.Held(ResourceType::food), test.Economy().GetHighestUpgradePrice() * SuperNumber(10.f));
         EXPECT_TRUE(test.Get<BoosterModelContainer>().AntSpeedModel().IsActive());
         EXPECT_TRUE(test.Owns("starter_pack"));
     }},
    {"food_small", [](LongPurchaseTest& test) { test.Resources().SetResource(ResourceType::gem, 20); },
     [](LongPurchaseTest& test) {
         // The preparation gives exactly the price of 20, so a right charge leaves 0.
         EXPECT_EQ(test.Held(ResourceType::gem), 0);
         EXPECT_GE(test.Held(ResourceType::food), test.Economy().GetHighestUpgradePrice() * SuperNumber(5.f));
     }},
    {"sugar_small", [](LongPurchaseTest& test) { test.Resources().SetResource(ResourceType::gem, 20); },
     [](LongPurchaseTest& test) {
         EXPECT_EQ(test.Held(ResourceType::gem), 0);
         EXPECT_EQ(test.Get<battle::BattleCurrencyProgressModel>().SoftCurrency(),
                   test.Get<battle::PlayerUpgradeProgressModel>().HighestPrice() * SuperNumber(3.f));
     }},
    {"sugar_x2", NoPreparation,
     [](LongPurchaseTest& test) {
         auto& sugar = test.Get<battle::BattleCurrencyProgressModel>();
         EXPECT_EQ(sugar.Multiplier(), 2);
         // Reset after the restart, which shows that a multiplier restored from the save can still
         // be taken back to 1.
         test.Get<PurchaseController>().ResetSugarMultiplier();
         EXPECT_EQ(sugar.Multiplier(), 1);
     }},
    {"food_tap_x10", NoPreparation,
     [](LongPurchaseTest& test) {
         EXPECT_EQ(test.Record<TapFoodModel::FoodSaveData>().GetSave(FirstLocationId).Multiplier, 10);
         EXPECT_TRUE(test.Owns("food_tap_x10"));
     }},
    {"ant_power_x2", NoPreparation,
     [](LongPurchaseTest& test) { EXPECT_EQ(test.Economy().AntPowerModel().InAppMultiplier(), 2); }},
    {"ant_speed_x2", NoPreparation,
     [](LongPurchaseTest& test) {
         const AntModel& ants = test.Get<AntModel>();
         // Compared with the default speed, so the check holds whatever the base value is.
         EXPECT_FLOAT_EQ(ants.Speed(), ants.DefaultSpeed() * 2);
     }},
    {"skin_lizard", NoPreparation,
     [](LongPurchaseTest& test) {
         EXPECT_TRUE(test.IsUnlocked(AntSkin::Lizard));
         EXPECT_EQ(test.Record<boosters::SkinsData>().SelectedSkin, AntSkin::Lizard);
     }},
    {"skin_pack_wild", NoPreparation,
     [](LongPurchaseTest& test) {
         for (const AntSkin skin : {AntSkin::Bee, AntSkin::Ladybug, AntSkin::Mantis})
             EXPECT_TRUE(test.IsUnlocked(skin));
         // The last skin of the pack becomes the selected one.
         EXPECT_EQ(test.Record<boosters::SkinsData>().SelectedSkin, AntSkin::Mantis);
     }},
    {"offlinethreehours", NoPreparation,
     [](LongPurchaseTest& test) {
         // Three hours are 3 * 3600 = 10800 seconds, granted to the colony's record and to the
         // battle's.
         EXPECT_EQ(test.Record<WelcomeBackData>().ExtraTime, 10800);
         EXPECT_EQ(test.Record<BattleWelcomeBackData>().ExtraTime, 10800);
     }},
    {"permanent_dna", NoPreparation, [](LongPurchaseTest& test) { EXPECT_TRUE(test.Resources().IsPermanentRefill()); }},
    {"noads", NoPreparation,
     [](LongPurchaseTest& test) {
         auto& ads = test.Get<CustomAdsService>();
         EXPECT_TRUE(ads.IsNoAds());
         // The counterpart of the bundle below: the single pack must not make rewards free as
         // well.
         EXPECT_FALSE(ads.IsRewardFree());
     }},
    {"freereward", NoPreparation,
     [](LongPurchaseTest& test) { EXPECT_TRUE(test.Get<CustomAdsService>().IsRewardFree()); }},
    {"noadsfreereward", NoPreparation,
     [](LongPurchaseTest& test) {
         EXPECT_TRUE(test.Get<CustomAdsService>().IsNoAds());
         EXPECT_TRUE(test.Get<CustomAdsService>().IsRewardFree());
         // The bundle also marks its other variant and both single packs as owned.
         for (const char* item : {"noadsfreereward", "noadsfreereward2", "noads", "freereward"})
             EXPECT_TRUE(test.Owns(item)) << item;
     }},
};

TEST_P(LongPurchaseTest, TheGrantIsInForceAfterARestart) {
    const Purchase& purchase = GetParam();
    StartColony();
    UntilLoaded();
    // Must come before the preparation, which may set the gems that the product costs.
    Resources().SetResource(ResourceType::gem, 0);
    Resources().SetResource(ResourceType::food, 0);
    purchase.prepare(*this);
    ASSERT_TRUE(Buy(purchase.id).IsSuccess());
    Restart();
    purchase.check(*this);

    // A non-consumable is then owned and refused; a consumable can be had again.
    purchase.prepare(*this);
    // The preparation has just run again, so a product paid in gems finds its 20 there a second
    // time.
    const PurchaseResult again = Buy(purchase.id);
    if (Product(purchase.id).Type() == ProductType::Consumable) {
        EXPECT_TRUE(again.IsSuccess()) << again.Error();
    } else {
        EXPECT_EQ(again.Error(), "You already have this item!");
        EXPECT_TRUE(again.ShowErrorToUser());
        // Exactly one error is allowed here; it is cleared below once it has been matched.
        EXPECT_THAT(driver.host.log.errors, testing::ElementsAre("Trying to purchase already having item"));
        driver.host.log.errors.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LongPurchaseTest, testing::ValuesIn(Purchases),
                         [](const testing::TestParamInfo<Purchase>& info) { return info.param.id; });

// Each case starts from 19 gems, one short of the 20 that the food costs, and must end with 19. A
// shortfall of gems is not flagged for showing to the user, while a missing connection is.
TEST_F(ShopTest, EveryFailureLeavesTheBalanceAlone) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 19);
    struct Case {
        std::string id;
        std::function<void()> prepare;
        std::string error;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"food_small", [] {}, "Not enough gems!", false},
        {"gems_for_video", [this] { driver.host.device.online = false; }, "Please connect to internet!", true},
    };
    for (const Case& each : cases) {
        each.prepare();
        const PurchaseResult result = Buy(each.id);
        EXPECT_FALSE(result.IsSuccess());
        EXPECT_EQ(result.Error(), each.error);
        EXPECT_EQ(result.ShowErrorToUser(), each.shown);
        EXPECT_EQ(Held(ResourceType::gem), 19) << each.id;
    }
    // Calls the service directly, because Buy looks the product up first and would throw before a
    // null request got through.
    const PurchaseResult unknown = [&] {
        // Declared before the scope, so it outlives the coroutine that writes to it through a
        // pointer.
        std::optional<PurchaseResult> answer;
        TaskScope scope(Game().scheduler);
        scope.Run([](ShoppingService* shop, std::optional<PurchaseResult>* out) -> Task<> {
            out->emplace(co_await shop->RequestPurchaseAsync(nullptr));
        }(&Shop(), &answer));
        driver.Until([&] { return answer.has_value(); });
        return *answer;
    }();
    EXPECT_FALSE(unknown.IsSuccess());
    EXPECT_EQ(Held(ResourceType::gem), 19);
}

// Reads the save files themselves during the purchase. If the pack were recorded as owned before
// its gems were stored, a game ended between two saves would lose them for good.
TEST_F(ShopTest, NoSaveDuringTheStarterPackHoldsItOwnedWithoutItsGems) {
    StartColony();
    UntilLoaded();
    Resources().SetResource(ResourceType::gem, 0);
    DataContainer& store = driver.Resolve<DataContainer>();
    // Puts both records on the disk before the purchase, so the first check has files to read.
    store.Save();
    const auto onDisk = [&](const std::string& record) {
        return nlohmann::json::parse(driver.host.files.Read(data.path / "Saves" / (record + ".sav")));
    };
    // Each save finds on the disk what the save before it left there, which is what a kill between the two leaves.
    int saves = 0;
    const auto checkDisk = [&] {
        // Checks one direction: owned on the disk means that the 150 gems are there too. Gems
        // without ownership pass.
        if (onDisk("UserInventory")["_inventoryItems"].contains("starter_pack"))
            EXPECT_EQ(onDisk("ResourceContainer")["Gems"]["Value"].get<float>(), 150) << "after save " << saves;
    };
    const Subscription watching = store.OnBeforeSave.Subscribe([&] {
        checkDisk();
        ++saves;
    });
    ASSERT_TRUE(Buy("starter_pack").IsSuccess());
    // No later save follows the last one to look at its result, so it is checked here.
    checkDisk();
    EXPECT_GE(saves, 2);
    // Without this the condition in checkDisk might never have been met, and the test would pass
    // without having checked the gems.
    EXPECT_TRUE(onDisk("UserInventory")["_inventoryItems"].contains("starter_pack"));
}

TEST_F(ShopTest, TwoAntPowerProductsAddTheirBonuses) {
    StartColony();
    UntilLoaded();
    PurchaseController& controller = driver.Resolve<PurchaseController>();
    controller.AddPowerMultiplier(2, "first");
    controller.AddPowerMultiplier(3, "second");
    // Each multiplier adds what it has above 1, so 2 and 3 give 1 + 1 + 2 = 4 and not 6.
    EXPECT_EQ(controller.PowerMultiplier(), 4);
    Restart();
    EXPECT_EQ(Economy().AntPowerModel().InAppMultiplier(), 4);
}

}  // namespace
}  // namespace tests
