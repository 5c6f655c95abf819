#pragma once

#include "colony/world/locations/location_database.h"

/// The rules by which the colony's progress record changes, apart from anything in the scene.
namespace colony {

/// At start: runs the one-time resets, settles which location is played, and keeps level numbers within their lists.
void UpdatePlayerProgress(WorldSaveData& save, LocationDatabase& locations, Preferences& preferences);
/// The factor on ant power that the completed locations give.
float LocationMultiplier(const WorldSaveData& save, LocationDatabase& locations);
/// The level after the saved one; the first follows the last.
int NextLevelNumber(const WorldLocalSaveData& entry, const LocationModel& location);
/// Goes back one level, or from a first level to the location before, and on until a level is on the device.
void StepBack(WorldSaveData& save, LocationDatabase& locations);

}  // namespace colony
