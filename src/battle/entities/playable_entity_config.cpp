/*
 * Reads the units' settings by field name and finds a kind's row by its unit key.
 */
#include "battle/entities/playable_entity_config.h"

#include "engine/assets/archive.h"

namespace battle {

void PlayableEntityConfig::Describe(Archive& archive) {
    archive.Field("typeID", typeID);
    archive.Field("damageValue", damageValue);
    archive.Field("healthValue", healthValue);
    archive.Field("attackSpeed", attackSpeed);
    archive.Field("movementSpeed", movementSpeed);
}

void PlayableEntityConfigs::Describe(Archive& archive) {
    archive.Field("units", units);
}

const PlayableEntityConfig& PlayableEntityConfigs::Get(const std::string& key) const {
    // Checked ahead of the lookup so that the failure names the missing key.
    if (!units.Contains(key)) Fail("No unit config for \"{}\"", key);
    return units.At(key);
}

}  // namespace battle
