/*
 * Checks what army upgrades cost, what they give and when they are offered free. The first two
 * tests write levels into the saved record, load a model with a small curve of their own from it
 * and compare prices worked out by hand. The record must be filled before the load, because that
 * is when the model takes it in. The last test uses the arena's own curve to check the price
 * service, the price model and the bare formulas.
 */
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "battle/upgrades/upgrade_purchases.h"
#include "core/saves/data_container.h"
#include "engine/assets/assets.h"
#include "support/battle_fixture.h"

namespace tests {
namespace {

using namespace battle;

/// Power is dearest and stops at level 3; health has no maximum; ants stop at 5.
constexpr std::string_view Curve = R"({
  "antUpgrade": { "statValue": 1, "increaseStatCoefficient": 1, "costValue": 40, "increasePriceCoefficient": 1, "maxLevel": 5 },
  "damageUpgrade": { "statValue": 10, "increaseStatCoefficient": 1.5, "costValue": 100, "increasePriceCoefficient": 2, "maxLevel": 3 },
  "healthUpgrade": { "statValue": 180, "increaseStatCoefficient": 1, "costValue": 50, "increasePriceCoefficient": 2, "maxLevel": -1 }
})";

/// An army model of the test's own curve over the saved army.
class ArmyCurve : public BattleTest {
protected:
    // The arena comes first because it starts the game whose assets are used here. The curve is
    // provided under its file name and then read by the same name without the ending.
    void SetUp() override {
        StartArena();
        Game().assets.Provide("test/army_curve.json", std::string(Curve));
        Game().assets.Fill("test/army_curve", army);
    }
    // This is the live record and not a copy, so what a test writes here is what the next load
    // reads.
    PlayerUpgradeProgressData& Record() { return driver.Resolve<DataContainer>().GetData<PlayerUpgradeProgressData>(); }
    /// Loads the record as it stands.
    PlayerUpgradeProgressModel& Load() {
        army.Construct(driver.Resolve<DataContainer>());
        return army;
    }

    PlayerUpgradeProgressModel army;
};

TEST_F(ArmyCurve, LevelsSavedWithoutTheirMultipliersPriceAsIfBoughtOneByOne) {
    PlayerUpgradeProgressData& record = Record();
    // Cost and value grow by their coefficient once per level. Power at level 2 costs 100 * 2 * 2
    // = 400 and gives 10 * 1.5 * 1.5 = 22.5; health at level 3 costs 50 * 2 * 2 * 2 = 400.
    record.PowerLevel = 2;
    record.HealthLevel = 3;
    record.PowerCostMultiplier = SuperNumber();  // As an older save has it.
    const PlayerUpgradeProgressModel& loaded = Load();
    EXPECT_EQ(loaded.CurrentPowerCost(), SuperNumber(400));
    EXPECT_EQ(loaded.CurrentPowerValue(), SuperNumber(22.5));
    EXPECT_EQ(loaded.CurrentHealthCost(), SuperNumber(400));
    EXPECT_EQ(loaded.CurrentAntCost(), SuperNumber(40));
    EXPECT_EQ(loaded.HighestPrice(), SuperNumber(400));
}

TEST_F(ArmyCurve, AnUpgradeAtItsMaximumIsNeitherOfferedFreeNorGivenFreeLevels) {
    // Power and ants are both at their maximum, which leaves health as the only upgrade that can
    // still be given. Power's price is still worked out: 100 * 2 * 2 * 2 = 800.
    Record().PowerLevel = 3;
    Record().CountLevel = 5;
    Record().PowerCostMultiplier = SuperNumber();
    PlayerUpgradeProgressModel& loaded = Load();
    ASSERT_FALSE(loaded.PowerUpgradeAvailable());
    EXPECT_EQ(loaded.HighestPrice(), SuperNumber(800)) << "maxima do not count for the dearest price";
    EXPECT_EQ(loaded.GetFreeUpgrade(SuperNumber()), "health") << "power is dearer, but at its maximum";

    loaded.AddFreePowerUpgrades(2);
    loaded.AddFreeCountUpgrades(2);
    EXPECT_EQ(loaded.PowerFreeClicks() + loaded.CountFreeClicks(), 0) << "levels that could never be spent";
    EXPECT_EQ(loaded.GetFreeUpgrade(SuperNumber()), "health") << "so they block no later offer";
    loaded.AddFreeHealthUpgrades(50);
    EXPECT_EQ(loaded.HealthFreeClicks(), 50) << "an upgrade without a maximum takes them all";
    // Free health levels are now waiting to be spent, and while they are, no further offer is
    // made.
    EXPECT_EQ(loaded.GetFreeUpgrade(SuperNumber()), "");
}

TEST_F(BattleTest, ThePriceServiceAndTheCurveMathAnswerWhatNoScreenAsks) {
    StartArena();
    const IUpgradePriceService& prices = driver.Resolve<IUpgradePriceService>();
    const int antMaximum = Upgrades().Config().antUpgrade.maxLevel;
    EXPECT_EQ(prices.GetAntPrice(0).price, Upgrades().CurrentAntCost());
    // The level passed in is the one already owned, so the last purchase is made at one below the
    // maximum.
    EXPECT_TRUE(prices.GetAntPrice(antMaximum - 1).canPurchase);
    EXPECT_FALSE(prices.GetAntPrice(antMaximum).canPurchase);
    EXPECT_EQ(prices.GetHealthPrice(7).price, Upgrades().CurrentHealthCost()) << "the level asked for plays no part";
    // Each free count of the price model reads its own upgrade's.
    Upgrades().AddFreeCountUpgrades(1);
    Upgrades().AddFreePowerUpgrades(2);
    Upgrades().AddFreeHealthUpgrades(3);
    const PlayerUpgradePriceModel& priceModel = driver.Resolve<PlayerUpgradePriceModel>();
    EXPECT_EQ(priceModel.FreeAntClicks(), 1);
    EXPECT_EQ(priceModel.FreePowerClicks(), 2);
    EXPECT_EQ(priceModel.FreeHealthClicks(), 3);

    // Level 0 gives nothing, level 1 the plain value, and each level after it multiplies once
    // more: 10 * 2 * 2 = 40 at level 3. The enemy's circles multiply by the count instead, 1.5 * 4
    // = 6, with 1 for circle 0.
    EXPECT_EQ(BattleUpgradeMath::ApplyPlayerUpgrade(10, 2, 0), 0);
    EXPECT_EQ(BattleUpgradeMath::ApplyPlayerUpgrade(10, 2, 1), 10);
    EXPECT_EQ(BattleUpgradeMath::ApplyPlayerUpgrade(10, 2, 3), 40);
    EXPECT_EQ(BattleUpgradeMath::ApplyEnemyCircleUpgrade(1.5f, 0), 1);
    EXPECT_EQ(BattleUpgradeMath::ApplyEnemyCircleUpgrade(1.5f, 4), 6);
}

}  // namespace
}  // namespace tests
