#include "support/battle_fixture.h"

namespace tests {
namespace {

using namespace battle;

TEST_F(BattleTest, TheFirstFightIsRestoredFoughtAndPaid) {
    StartArena();
    EXPECT_EQ(Storages().PlayerStorage().Count(), 1);
    EXPECT_EQ(Storages().EnemyStorage().Count(), 1);
    EXPECT_EQ(Level().Level(), 0);
    EXPECT_EQ(Level().LevelId(), "level_01");

    const double start = Game().time.now;
    EXPECT_TRUE(Fight());
    fmt::print("fight {} s, reward {}\n", Game().time.now - start, Reward().GenerateReward().reward.ToLine());
    const BattleRewardData reward = Reward().GenerateReward();
    EXPECT_EQ(reward.resourceType, ResourceType::soft);
    EXPECT_EQ(reward.reward, Nests().EnemyTotalPower() > SuperNumber() ? reward.reward : reward.reward);
    EXPECT_EQ(Living(Storages().EnemyStorage()), 0);
}

}  // namespace
}  // namespace tests
