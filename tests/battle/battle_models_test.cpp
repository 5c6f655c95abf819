/*
 * Checks the rules the battle is built on: unit keys, clip choice, sugar, upgrade prices, level
 * numbers, boosters and remote settings. The models come from the container of a running game, so
 * a change to one can be followed into the others: sugar pays for a purchase, the purchase raises
 * a level, and a bought ant turns up in the player's storage. BattleModels starts the arena before
 * the test body. The remote config test starts it itself, because the server's address has to be
 * set before the game starts, and the first two tests need no game.
 */
#include "battle/entities/playable_entity_animator.h"
#include "battle/entities/playable_entity_types.h"
#include "battle/flow/battle_levels.h"
#include "battle/powerups/battle_booster_models.h"
#include "battle/powerups/power_up_activators.h"
#include "support/battle_fixture.h"
#include "support/loopback_server.h"

namespace tests {
namespace {

using namespace battle;

// Units are stored by number, so the enumerators must keep their values: reordering them would
// turn one saved unit into another. 10 is a known unit and 12 is none, which fails with a message
// and gives no key.
TEST(BattleUnitKeys, FollowTheStoredNumbers) {
    EXPECT_EQ(PlayableEntityKeys::TypeToString(PlayableEntityType::AntBoss), "ant-boss");
    EXPECT_EQ(PlayableEntityKeys::TypeToString(PlayableEntityType::TarantulaBoss), "tarantula-boss");
    EXPECT_EQ(static_cast<int>(PlayableEntityType::AntBoss), 5);
    EXPECT_EQ(PlayableEntityKeys::TypeToString(static_cast<PlayableEntityType>(10)), "termite-normal");
    EXPECT_THAT([] { PlayableEntityKeys::TypeToString(static_cast<PlayableEntityType>(12)); },
                FailsWith("SWITCH CASE BUG WITH ENUMS! DANGER! DANGER!"));
}

// The weights are running limits, not shares. With 0.3 and 1.0 a roll of 0.2 is under the first
// limit and picks 0, while 0.5 passes it and picks 1, so the chances are 30 and 70 percent. A roll
// above the last limit, as 0.7 against 0.5, falls back to the first clip.
TEST(BattleClipPicks, ReadTheWeightsAsAscendingThresholds) {
    const std::vector<AnimationChanceWeights> two{{0.3f}, {1.0f}};
    EXPECT_EQ(PlayableEntityAnimator::GetRandomIndex(two, 0.2f), 0);
    EXPECT_EQ(PlayableEntityAnimator::GetRandomIndex(two, 0.5f), 1);
    EXPECT_EQ(PlayableEntityAnimator::GetRandomIndex({{0.5f}}, 0.7f), 0);
}

class BattleModels : public BattleTest {
protected:
    // The game is already running when a test body begins. A test that has to prepare something
    // before the start derives from BattleTest, as the remote config one does.
    void SetUp() override { StartArena(); }
    void GiveSugar(SuperNumber sugar) { Sugar().AddCurrency(sugar); }
    UpgradePurchaseService& Purchases() { return driver.Resolve<UpgradePurchaseService>(); }
};

TEST_F(BattleModels, SugarIsMultipliedOnlyUpwardsAndNeverGoesBelowZero) {
    int updates = 0;
    const Subscription counting = Sugar().OnCurrencyUpdateEvent().Subscribe([&] { ++updates; });
    EXPECT_EQ(Sugar().SoftCurrency(), SuperNumber());
    // Twice 150 gives 300. A multiplier of 0.5 would shrink the income and is not applied, so the
    // next 150 comes in whole and makes 450. Taking 500 from that stops at zero.
    Sugar().SetIncomeMultiplier(2);
    Sugar().AddCurrency(150);
    EXPECT_EQ(Sugar().SoftCurrency(), SuperNumber(300));
    Sugar().SetIncomeMultiplier(0.5f);
    Sugar().AddCurrency(150);
    EXPECT_EQ(Sugar().SoftCurrency(), SuperNumber(450));
    Sugar().RemoveCurrency(500);
    EXPECT_EQ(Sugar().SoftCurrency(), SuperNumber());
    // Five calls and five updates, so a change of the multiplier is announced as well as a change
    // of the sum.
    EXPECT_EQ(updates, 5);
}

TEST_F(BattleModels, ANewArmyStartsAtItsAuthoredCurve) {
    PlayerUpgradeProgressModel& army = Upgrades();
    const PlayerUpgradeConfig& config = army.Config();
    EXPECT_EQ(army.PowerLevel() + army.HealthLevel() + army.AntsLevel(), 0);
    // At level 0 cost and value are the configured ones, with no coefficient applied yet.
    EXPECT_EQ(army.CurrentPowerCost(), config.damageUpgrade.costValue);
    EXPECT_EQ(army.CurrentHealthValue(), config.healthUpgrade.statValue);
    ASSERT_EQ(army.CurrentAnts().size(), 1u);
    EXPECT_EQ(army.CurrentAnts()[0].playableKey, "ant-normal");
    EXPECT_GE(config.antUpgrade.maxLevel, 90) << "the ant upgrade has a finite maximum near 100";
    EXPECT_LE(config.antUpgrade.maxLevel, 100);
}

TEST_F(BattleModels, PurchasesPayRaiseTheCurveAndAreReportedInSteps) {
    // The second argument counts thousands: 1 times 1000 to the power of 3. That is plenty for the
    // thirteen purchases below, so no price can stop them.
    GiveSugar(SuperNumber(1, 3));  // A billion.
    const SuperNumber firstPrice = Upgrades().CurrentPowerCost();
    ASSERT_TRUE(Purchases().PurchasePower(firstPrice));
    EXPECT_EQ(Upgrades().CurrentPowerCost(),
              firstPrice * SuperNumber(Upgrades().Config().damageUpgrade.increasePriceCoefficient));
    // Eleven more purchases, each at the price of the moment, which bring the power to level 12.
    for (int level = 2; level <= 12; ++level) ASSERT_TRUE(Purchases().PurchasePower(Upgrades().CurrentPowerCost()));
    ASSERT_TRUE(Purchases().PurchaseHealth(Upgrades().CurrentHealthCost()));
    // Levels 1 to 5 one by one, then the tenth with the sugar of levels 6 to 10; health is counted apart.
    EXPECT_EQ(Sent("game_upgrade_battle"), 7);

    // With an empty purse the purchase must fail as a whole: the level stays at 12 and no event is
    // sent.
    Sugar().RemoveCurrency(Sugar().SoftCurrency());
    EXPECT_FALSE(Purchases().PurchasePower(Upgrades().CurrentPowerCost()));
    EXPECT_EQ(Upgrades().PowerLevel(), 12);
    EXPECT_EQ(Sent("game_upgrade_battle"), 7);
}

TEST_F(BattleModels, AFreeClickBuysALevelAtNoCost) {
    Upgrades().AddFreePowerUpgrades(1);
    const SuperNumber price = Upgrades().CurrentPowerCost();
    // The player has no sugar here, so it is the free click that pays. The level still counts as a
    // bought one, and the next price rises by the usual coefficient.
    ASSERT_TRUE(Purchases().PurchasePower(SuperNumber()));
    EXPECT_EQ(Upgrades().PowerLevel(), 1);
    EXPECT_EQ(Upgrades().PowerFreeClicks(), 0);
    EXPECT_EQ(Upgrades().CurrentPowerCost(),
              price * SuperNumber(Upgrades().Config().damageUpgrade.increasePriceCoefficient));
}

TEST_F(BattleModels, AntsJoinTheStandingArmy) {
    GiveSugar(10000);
    int added = 0;
    const Subscription counting = Upgrades().OnAntAddEvent().Subscribe([&] { ++added; });
    ASSERT_TRUE(driver.Resolve<AntPurchaseService>().PurchaseAnt(Upgrades().CurrentAntCost()));
    EXPECT_EQ(added, 1);
    // The starting ant and the bought one. The units in the arena and the count kept in the
    // progress must move together, or the next restore would build a different army.
    EXPECT_EQ(Storages().PlayerStorage().Count(), 2);
    EXPECT_EQ(Upgrades().CurrentAnts()[0].playableCount, 2);
}

TEST_F(BattleModels, AnUpgradeAtItsMaximumTakesNoSugar) {
    const int most = Upgrades().Config().antUpgrade.maxLevel;
    GiveSugar(SuperNumber(1, 9));
    // The caller names the price, so 1 will do for each level and the climb to the maximum does
    // not depend on the price curve.
    for (int level = 0; level < most; ++level)
        ASSERT_TRUE(driver.Resolve<AntPurchaseService>().PurchaseAnt(SuperNumber(1)));
    const SuperNumber held = Sugar().SoftCurrency();
    // There is sugar enough for this purchase, so it is the maximum that refuses it. That must be
    // decided before the payment, or the sugar would be gone for nothing.
    EXPECT_FALSE(driver.Resolve<AntPurchaseService>().PurchaseAnt(SuperNumber(1)));
    EXPECT_EQ(Upgrades().AntsLevel(), most);
    EXPECT_EQ(Sugar().SoftCurrency(), held);
}

TEST_F(BattleModels, TheFreeUpgradeSkipsWhatCannotBeSpent) {
    PlayerUpgradeProgressModel& army = Upgrades();
    EXPECT_FALSE(army.GetFreeUpgrade(SuperNumber()).empty()) << "a player with no sugar is offered one";
    // A purse of 1000 to the power of 5 covers the prices of a new army, and whoever can pay is
    // offered nothing.
    EXPECT_EQ(army.GetFreeUpgrade(SuperNumber(1, 5)), "") << "nor when the sugar reaches";

    army.AddFreeCountUpgrades(1000);
    // The army is at level 0, so the whole maximum is still open and 1000 clicks are cut down to
    // it. Clicks beyond that could not be used.
    EXPECT_EQ(army.CountFreeClicks(), army.Config().antUpgrade.maxLevel) << "capped at what the maximum leaves";
    EXPECT_EQ(army.GetFreeUpgrade(SuperNumber()), "") << "while clicks wait";
}

TEST_F(BattleModels, LevelNumbersRunThroughTheUniqueLevelsAndThenLoop) {
    auto& generator = driver.Resolve<IBattleLevelGenerator>();
    const auto& levels = driver.Resolve<BattleLevelContainer>();
    ASSERT_GE(levels.TotalUniqueLevels(), 30);
    ASSERT_GT(levels.TotalLoopLevels(), 0);
    const int unique = levels.TotalUniqueLevels();
    const int loop = levels.TotalLoopLevels();
    // The config is compared by address, so the generator has to hand out the container's own
    // entry and not an equal copy.
    struct Case {
        int level;
        const BattleLevelConfig* config;
        int circle;
    };
    // The level past the unique ones is divided by the length of the loop: the quotient is the
    // circle, the remainder the entry. For unique + 3 * loop + 1 that gives circle 3 and entry 1.
    // The first run through the loop still counts as circle 0, and a negative level reads as the
    // first.
    for (const Case& each : std::vector<Case>{{0, &levels.Levels()[0], 0},
                                              {unique - 1, &levels.Levels()[unique - 1], 0},
                                              {unique, &levels.LoopLevels()[0], 0},
                                              {unique + loop - 1, &levels.LoopLevels()[loop - 1], 0},
                                              {unique + loop, &levels.LoopLevels()[0], 1},
                                              {unique + 3 * loop + 1, &levels.LoopLevels()[1], 3},
                                              {-4, &levels.Levels()[0], 0}}) {
        EXPECT_EQ(&generator.GenerateLevel(each.level), each.config) << each.level;
        EXPECT_EQ(generator.GetCircle(each.level), each.circle) << each.level;
    }
    // Two runs through the loop are covered, because a loop whose length broke the rhythm of five
    // would show it on the second run. After 30 unique levels, a loop of 7 with its boss at entry
    // 4 would put it on level 34, which fits, and then on 41, which does not.
    for (int level = 0; level < unique + 2 * loop; ++level) {
        const bool boss = generator.GenerateLevel(level).levelType == BattleLevelTypes::Boss;
        EXPECT_EQ(boss, level % 5 == 4) << "a boss every fifth level, not level " << level + 1;
    }
}

TEST_F(BattleModels, TheStrengthBoosterCountsItsBattles) {
    auto& boosters = driver.Resolve<BattleBoosterModelContainer>();
    BattleStrengthBoosterModel& strength = boosters.AntStrengthModel();
    ASSERT_EQ(boosters.Boosters().size(), 3u);
    EXPECT_EQ(boosters.Boosters()[0], &strength);
    EXPECT_EQ(boosters.Boosters()[1], &boosters.ExtraSugarModel());
    EXPECT_EQ(strength.Multiplier(), 1);
    // The flag tells a video (true) from gems (false), and each has its own number of battles.
    // Activations add up: an active booster is prolonged, not set anew.
    strength.ActivateBooster(false);
    strength.ActivateBooster(false);
    EXPECT_EQ(strength.BattleCount(), 2 * strength.GemReward());
    strength.ActivateBooster(true);
    EXPECT_EQ(strength.BattleCount(), 2 * strength.GemReward() + strength.AdsReward());
    EXPECT_GT(strength.Multiplier(), 1);
    // Presumes that the battles gathered above are no more than 20. Spending past the last one
    // leaves the count at zero, and with it the multiplier returns to 1.
    for (int i = 0; i < 20; ++i) strength.SpendBoosterCharge();
    EXPECT_EQ(strength.BattleCount(), 0);
    EXPECT_EQ(strength.Multiplier(), 1);
    EXPECT_EQ(strength.Cost(), SuperNumber(25));
}

TEST_F(BattleModels, AFreshFreeUpgradeRecordStartsItsCooldownNow) {
    auto& offer = driver.Resolve<BattleFreeUpgradeBooster>();
    // The cooldown is set before Load, which finds no earlier activation and writes the present
    // moment as one. A new player therefore waits out the full cooldown before the first offer.
    ReadJson(R"({"offerCooldown": 60})", offer);
    offer.Load(driver.Resolve<DataContainer>());
    EXPECT_EQ(Record<BattleFreeUpgradeBoosterData>().LastActivation, driver.host.clock.UtcNow());
    EXPECT_FALSE(offer.IsReady());
    // The clock is moved by hand, one second past the 60, so nothing has to be waited for.
    driver.host.clock.now = driver.host.clock.now.AddSeconds(61);
    EXPECT_TRUE(offer.IsReady());
}

TEST_F(BattleModels, ThePowerUpsActFromTheirOwnSettingsToo) {
    // The three settings together, which no flow of the game reads: its widget drives the activators itself.
    PowerUpConfigModel configs;
    ReadJson(R"({"antPowerUpConfig": {"adsIncrease": 2, "gemIncrease": 3},
        "damagePowerUpConfig": {"increaseMultiplier": 2, "adsBattleDuration": 2},
        "softPowerUpConfig": {"adsCount": 4, "gemCount": 7}})",
             configs);
    PlayableObservableStorage& army = Storages().PlayerStorage();
    const int before = army.Count();
    auto& ants = driver.Resolve<AntPowerUpActivator>();
    // The two activations use the two amounts of the config: 2 and 3 ants, together 5. The sugar
    // further down works alike, 4 + 7 = 11.
    ants.Activate(configs.AntPowerUpConfig());
    ants.ActivateExtra(configs.AntPowerUpConfig());
    driver.Wait(1);
    EXPECT_EQ(army.Count(), before + 5);

    auto& sugar = driver.Resolve<SoftCurrencyPowerUpActivator>();
    sugar.Activate(configs.SoftPowerUpConfig());
    sugar.ActivateExtra(configs.SoftPowerUpConfig());
    EXPECT_EQ(Sugar().SoftCurrency(), 11);

    // The damage power-up, which the game does not compose.
    auto& boosters = driver.Resolve<BattleBoosterModelContainer>();
    // Built by hand from the game's own storages, events and boosters, so it acts on the army that
    // stands in the arena. Initialize and Dispose must be called here, since no container does it.
    DamagePowerUpActivator damage(Storages(), Events(), boosters, Game().log);
    damage.Initialize();
    const SuperNumber base = army.Item(0).Stats().Damage();
    damage.Activate(configs.DamagePowerUpConfig());
    EXPECT_EQ(army.Item(0).Stats().Damage(), base * 2);
    // Called directly, without a fight. A duration of 2 goes to 1 and then to 0, and the three
    // calls leave exactly two messages of reduction.
    damage.OnBattleComplete(true);
    damage.OnBattleComplete(false);
    damage.OnBattleComplete(true);
    EXPECT_FALSE(damage.Model().ShouldDamagePowerUp());
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("duration set: 2"), testing::HasSubstr("duration reduced: 1"),
                                     testing::HasSubstr("duration reduced: 0")));

    // Its other half multiplies by the strength booster's factor: the standing army at once, and each unit as it joins.
    BattleStrengthBoosterModel& strength = boosters.AntStrengthModel();
    strength.ActivateBooster(true);
    const float factor = strength.Multiplier();
    ASSERT_GT(factor, 1);
    // Read just before the booster is applied, so the comparison holds whatever the first half has
    // left on the unit.
    const SuperNumber standing = army.Item(0).Stats().Damage();
    damage.ApplyBooster();
    EXPECT_EQ(army.Item(0).Stats().Damage(), standing * factor);
    ants.AddAnts(PlayableEntityType::AntNormal, 1, 0);
    // The new ant takes the damage of the current power level and then the factor, once.
    EXPECT_EQ(army.Item(army.Count() - 1).Stats().Damage(), Upgrades().CurrentPowerValue() * factor);

    // From here on the power-up must leave new units alone, so the next ant has the plain value of
    // its power level.
    damage.Dispose();
    ants.AddAnts(PlayableEntityType::AntNormal, 1, 0);
    EXPECT_EQ(army.Item(army.Count() - 1).Stats().Damage(), Upgrades().CurrentPowerValue()) << "no longer listening";
}

TEST_F(BattleModels, TheLevelStepsBackAndForthButNeverBelowTheFirst) {
    auto& progress = driver.Resolve<BattleLevelProgressModel>();
    int updates = 0;
    const Subscription counting = progress.OnBattleLevelInfoUpdate().Subscribe([&] { ++updates; });
    // The level goes 0, 1, 2, 1, then 0, and the last step down leaves it at 0. There were five
    // calls and there are five updates, so the step that changes nothing is announced too.
    progress.IncreaseLevel();
    progress.IncreaseLevel();
    progress.DecreaseLevel();
    EXPECT_EQ(progress.Level(), 1);
    // The saved record has to follow the model.
    EXPECT_EQ(Record<BattleLevelProgressData>().currentAbsoluteLevel, 1);
    progress.DecreaseLevel();
    progress.DecreaseLevel();
    EXPECT_EQ(progress.Level(), 0);
    EXPECT_EQ(updates, 5);
}

class BattleRemoteConfig : public BattleTest {
protected:
    LoopbackServer server;
};

TEST_F(BattleRemoteConfig, RemoteKeysTuneTheLevelsAndTheBoosters) {
    // A list arrives as JSON inside a string, hence the escaped quotes, while the single values
    // are plain numbers. The attack list is unreadable on purpose.
    server.Serve("/config", R"({"BattleLevel_HealthMultipliers": "{\"value\": [0.05, 2.0]}",
        "BattleLevel_AttackMultipliers": "not a list", "BattleStrengthBooster_multiplier": 3,
        "BattleAntCountBooster_adsReward": 9, "BattleFreeUpgradeBooster_freeClicks": 4,
        "BattleFreeUpgradeBooster_cooldown": 90})");
    driver.host.options.config.values["remoteConfigUrl"] = server.Url("/config");
    StartArena();
    // Time for the answer to arrive: the arena is already up when the values are applied.
    driver.Wait(2);
    // Drops what has been logged so far, since a broken list was sent deliberately.
    TakeErrors();
    const auto& levels = driver.Resolve<BattleLevelContainer>().Levels();
    // The 0.05 sent is raised to a floor of 0.1, and 2.0 is taken as it is. The list has two
    // entries, so the third level keeps 1.0, as do the attack multipliers, whose list could not be
    // read.
    EXPECT_FLOAT_EQ(levels[0].HealthMultiplier, 0.1f);
    EXPECT_FLOAT_EQ(levels[1].HealthMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(levels[2].HealthMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(levels[0].AttackMultiplier, 1.0f);
    auto& boosters = driver.Resolve<BattleBoosterModelContainer>();
    boosters.AntStrengthModel().ActivateBooster(true);
    // A multiplier shows only while the booster has battles left, so it is activated first.
    EXPECT_FLOAT_EQ(boosters.AntStrengthModel().Multiplier(), 3);
    EXPECT_EQ(boosters.ExtraAntModel().AdsReward(), 9);
    EXPECT_EQ(boosters.FreeUpgradeModel().FreeClicksOffered(), 4);
    EXPECT_FLOAT_EQ(boosters.FreeUpgradeModel().OfferCooldown(), 90);
}

}  // namespace
}  // namespace tests
