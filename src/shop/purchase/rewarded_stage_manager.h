#pragma once

#include "core/saves/saveable_base.h"
#include "engine/di/roles.h"
#include "shop/fwd.h"
#include "shop/products/product.h"

namespace shop {

/// Where the rewarded gems ladder stands. Times are on the device's local clock.
struct RewardedData : SaveableBase {
    int StageIndex = 0;
    /// When the current stage's wait began.
    DateTime StartTime;

    void Describe(Archive& archive) override {
        archive.Field("StageIndex", StageIndex);
        archive.Field("StartTime", StartTime);
    }
};

/// The ladder of the rewarded gems pack: each stage pays its gems after its wait, a claim moves to the next, and the
/// last one repeats. One for the interface's scene; the catalogue holds exactly one rewarded gems pack with a stage.
class RewardedStageManager : public IInitializable {
public:
    RewardedStageManager(DataContainer& container, ProductCatalogue& catalogue, GameClock& clock);

    void Initialize() override;

    const RewardedStage& CurrentStage() const { return stages.at(static_cast<std::size_t>(currentStage)); }
    float GetGemsCount() const { return CurrentStage().gemsAmount; }
    int StageIndex() const { return currentStage; }
    /// After a claim.
    void NextStage();
    /// Whether the stage can be taken, and the wait left as "HH:mm:ss", hours within the day. A wait that a clock set
    /// back left in the future begins now.
    std::pair<bool, std::string> GetStageTimer();

private:
    DataContainer& container;
    GameClock& clock;
    const BaseProduct* rewardedProduct = nullptr;
    std::vector<RewardedStage> stages;
    int currentStage = 0;
    DateTime stageStartTime;
};

}  // namespace shop
