#pragma once

#include "battle/flow/base_model.h"
#include "core/numbers/super_number.h"
#include "core/shared_enums.h"

namespace battle {

class IBattleLevelInfo;
struct PlayableFightResult;

/// What a fight pays, and in which currency.
struct BattleRewardData {
    SuperNumber reward;
    ResourceType resourceType = ResourceType::soft;
};

/// The last fight's reward, for the screens that show and pay it.
class IBattleMainModelInfo {
public:
    virtual ~IBattleMainModelInfo() = default;
    /// The reward of the last completed fight.
    virtual BattleRewardData GenerateReward() const = 0;
};

/// The same, for the controller that reckons it at the end of each fight.
class IBattleMainModel : public IBattleMainModelInfo {
public:
    virtual void CreateBattleReward(const PlayableFightResult& result) = 0;
};

/// Turns a fight's result into its reward: gems for a won boss level, else sugar worth the damage dealt. One for the
/// arena, from "settings/battle/main".
class BattleMainModel final : public BaseModel, public IBattleMainModel {
public:
    void Describe(Archive& archive);
    void InjectLevelInfo(IBattleLevelInfo& info) { levelInfo = &info; }
    void Construct(DataContainer& dataContainer, IBattleLevelInfo& info, Log& givenLog) {
        InjectLevelInfo(info);
        log = &givenLog;
        BaseModel::Construct(dataContainer);
    }

    /// A level type that is neither default nor boss is logged, and pays as a default level.
    void CreateBattleReward(const PlayableFightResult& result) override;
    BattleRewardData GenerateReward() const override { return rewardData; }

private:
    int gemReward = 10;
    BattleRewardData rewardData;
    IBattleLevelInfo* levelInfo = nullptr;
    Log* log = nullptr;
};

}  // namespace battle
