#include "battle/flow/battle_main_model.h"

#include "battle/flow/battle_levels.h"
#include "battle/nests/playable_nest.h"
#include "engine/assets/archive.h"
#include "engine/base/log.h"

namespace battle {

void BattleMainModel::Describe(Archive& archive) {
    archive.Field("gemReward", gemReward);
}

void BattleMainModel::CreateBattleReward(const PlayableFightResult& result) {
    const int type = levelInfo->LevelType();
    if (type == static_cast<int>(BattleLevelTypes::Boss) && result.IsWinner) {
        rewardData = {SuperNumber(gemReward), ResourceType::gem};
        return;
    }
    // An unknown type would leave the fight unannounced and the arena stuck; it pays as a default level does.
    if (type != static_cast<int>(BattleLevelTypes::Default) && type != static_cast<int>(BattleLevelTypes::Boss))
        log->Error("The battle level type {} is unknown; it is paid as a default level", type);
    rewardData = {result.DamageDeal, ResourceType::soft};
}

}  // namespace battle
