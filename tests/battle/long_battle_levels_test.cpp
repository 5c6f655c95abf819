/*
 * Plays the battle levels one after another in a single running arena and checks that each fight
 * ends within its limit with a side wiped out. Two armies and two seeds make four runs.
 */
#include "support/battle_fixture.h"

namespace tests {
namespace {

using namespace battle;

/// Every authored level ends, whatever the army: a lone ant, and the largest army the upgrades allow.
class LongBattleLevels : public BattleTest, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(LongBattleLevels, EveryLevelEnds) {
    const auto [full, seed] = GetParam();
    driver.host.options.seed = seed;
    if (full) {
        GiveSave(
            "PlayerUpgradeProgressData",
            R"({"ant_power_level": 30, "ant_health_level": 30, "ant_count_level": 95, "ant_count": {"ant-normal": 96}})");
    }
    StartArena();
    const auto& levels = driver.Resolve<BattleLevelContainer>();
    const int count = levels.TotalUniqueLevels() + levels.TotalLoopLevels();
    for (int level = 0; level < count; ++level) {
        // The record is written first, then the model refreshed, and only then is the battle
        // restored for that level. The index starts at zero, hence level + 1 in the message.
        driver.Resolve<DataContainer>().GetData<BattleLevelProgressData>().currentAbsoluteLevel = level;
        driver.Resolve<BattleLevelProgressModel>().UpdateModel();
        driver.Resolve<IBattleMainController>().RestoreBattle();
        driver.Wait(0.2);
        EXPECT_NO_THROW(Fight(60)) << "level " << level + 1;
        // A defeat passes as well as a victory; only survivors on both sides fail.
        EXPECT_TRUE(Living(Storages().PlayerStorage()) == 0 || Living(Storages().EnemyStorage()) == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndFull, LongBattleLevels, testing::Combine(testing::Bool(), testing::Values(3, 17)));

}  // namespace
}  // namespace tests
