/*
 * Names every power-up setting to the archive, the shared ones through the base struct's Describe
 * and the three whole configs as fields of the model.
 */
#include "battle/powerups/power_up_configs.h"

#include "engine/assets/archive.h"

namespace battle {

void PowerUpConfig::Describe(Archive& archive) {
    archive.Field("powerUpId", powerUpId);
    archive.Field("beforeShowDelay", beforeShowDelay);
    archive.Field("activeTime", activeTime);
}

void AntPowerUpConfig::Describe(Archive& archive) {
    // Describe is not virtual, and this one hides the base's. Without the explicit call the id,
    // the delay and the active time would be left out of the archive. The two configs below do the
    // same.
    PowerUpConfig::Describe(archive);
    archive.Field("spawnType", spawnType);
    archive.Field("spawnDelay", spawnDelay);
    archive.Field("adsIncrease", adsIncrease);
    archive.Field("gemIncrease", gemIncrease);
}

void SoftCurrencyPowerUpConfig::Describe(Archive& archive) {
    PowerUpConfig::Describe(archive);
    archive.Field("adsCount", adsCount);
    archive.Field("gemCount", gemCount);
}

void DamagePowerUpConfig::Describe(Archive& archive) {
    PowerUpConfig::Describe(archive);
    archive.Field("increaseMultiplier", increaseMultiplier);
    archive.Field("adsBattleDuration", adsBattleDuration);
    archive.Field("gemBattleDuration", gemBattleDuration);
}

void PowerUpConfigModel::Describe(Archive& archive) {
    archive.Field("antPowerUpConfig", antPowerUpConfig);
    archive.Field("damagePowerUpConfig", damagePowerUpConfig);
    archive.Field("softPowerUpConfig", softPowerUpConfig);
}

}  // namespace battle
