#pragma once

#include "battle/fwd.h"

namespace battle {

/// The battle's fixed numbers: the revives of a fight, the levels before a skip is offered, and what each result
/// window charges and multiplies. Read by the battle screen and the result windows.
struct BattleGameConstants {
    static constexpr int REVIVES_COUNT = 1;
    static constexpr int LEVELS_BEFORE_SKIP = 3;
    static constexpr int LOSE_GEMS_FOR_MULTIPLY_REWARD = 30;
    static constexpr int LOSE_REWARD_WITH_GEM_MULTIPLIER = 5;
    static constexpr int LOSE_REWARD_WITH_ADS_MULTIPLIER = 3;
    static constexpr int BOSS_REWARD_WITH_ADS_MULTIPLIER = 3;
    static constexpr int NORMAL_GEMS_FOR_MULTIPLY_REWARD = 30;
    static constexpr int NORMAL_REWARD_WITH_GEM_MULTIPLIER = 5;
    static constexpr int NORMAL_REWARD_WITH_ADS_MULTIPLIER = 3;
};

}  // namespace battle
