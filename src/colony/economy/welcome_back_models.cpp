/*
 * Names the settings for time away and connects each model to the save record that holds its extra
 * time.
 */
#include "colony/economy/welcome_back_models.h"

#include "core/saves/data_container.h"

namespace colony {

void OfflineIncomeModel::Describe(Archive& archive) {
    archive.Field("costGems", costGems);
    archive.Field("adsMultiplier", adsMultiplier);
    archive.Field("gemMultiplier", gemMultiplier);
    archive.Field("maxHours", maxHours);
    archive.Field("minOfflineTime", minOfflineTime);
    archive.Field("appearDelay", appearDelay);
    archive.Field("noThanksDelay", noThanksDelay);
}

void WelcomeBackModel::Describe(Archive& archive) {
    // The base version is not virtual and is hidden by this one, so the shared settings are
    // described only through this call.
    OfflineIncomeModel::Describe(archive);
    archive.Field("loweringCoef", loweringCoef);
    archive.Field("averageCollectTime", averageCollectTime);
}

// Must run before MaxTime, HasExtraTime or AddMaxTime, which read through the pointer. With 2
// hours and 1800 extra seconds, MaxTime gives 9000.
void WelcomeBackModel::Load(DataContainer& dataContainer) {
    save = &dataContainer.GetData<WelcomeBackData>();
}

void BattleWelcomeBackModel::Describe(Archive& archive) {
    OfflineIncomeModel::Describe(archive);
    archive.Field("loweringMultiplier", loweringMultiplier);
}

void BattleWelcomeBackModel::Load(DataContainer& dataContainer) {
    save = &dataContainer.GetData<BattleWelcomeBackData>();
}

}  // namespace colony
