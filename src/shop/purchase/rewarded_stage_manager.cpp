#include "shop/purchase/rewarded_stage_manager.h"

#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"

namespace shop {

RewardedStageManager::RewardedStageManager(DataContainer& container, ProductCatalogue& catalogue, GameClock& clock)
    : container(container), clock(clock), rewardedProduct(catalogue.FirstOf(ProductKind::GemsRewarded)) {
    if (rewardedProduct) stages = rewardedProduct->Stages();
    // An empty ladder would leave nothing to show; one stage that pays nothing keeps the shop whole.
    if (stages.empty()) stages.push_back({});
}

void RewardedStageManager::Initialize() {
    auto& data = container.GetData<RewardedData>();
    // A stored index beyond the ladder, from another catalogue or an edited file, falls back to its ends.
    currentStage = std::clamp(data.StageIndex, 0, static_cast<int>(stages.size()) - 1);
    data.StageIndex = currentStage;
    stageStartTime = data.StartTime;
    const DateTime now = clock.LocalNow();
    if (data.StartTime < now.AddSeconds(-2.0 * 365 * 24 * 3600)) stageStartTime = data.StartTime = now;
}

void RewardedStageManager::NextStage() {
    auto& data = container.GetData<RewardedData>();
    if (currentStage < static_cast<int>(stages.size()) - 1) ++currentStage;
    stageStartTime = data.StartTime = clock.LocalNow();
    data.StageIndex = currentStage;
    container.Save();
}

std::pair<bool, std::string> RewardedStageManager::GetStageTimer() {
    const DateTime now = clock.LocalNow();
    const DateTime start = DateTimeExtensions::ClampWaitStart(stageStartTime, now);
    if (start != stageStartTime) stageStartTime = container.GetData<RewardedData>().StartTime = start;
    double remaining = CurrentStage().cooldownTimer - (now - stageStartTime);
    const bool ready = remaining < 0;
    if (ready) remaining = 0;
    const auto whole = static_cast<long long>(remaining);
    return {ready, fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60)};
}

}  // namespace shop
