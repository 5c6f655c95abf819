/*
 * Fits a save to the locations that exist, and moves it between levels. UpdatePlayerProgress runs
 * the one-time resets, then chooses the current location, then pulls level numbers back into
 * range, so that they can index the level lists. StepBack retreats until it finds a level that is
 * on the device.
 */
#include "colony/world/world_progress.h"

#include "engine/host/preferences.h"

namespace colony {

namespace {

/// Whether a one-time reset is due: neither the world record nor the preferences note that it has run. From now on
/// both do.
bool IsDue(int& recorded, Preferences& preferences, const std::string& key) {
    // Either note alone holds the reset back, and a missing one is written again from the other.
    const bool due = recorded == 0 && preferences.GetInt(key) == 0;
    recorded = 1;
    preferences.SetInt(key, 1);
    return due;
}

void ResetOnce(WorldSaveData& save, Preferences& preferences) {
    if (IsDue(save.ForestReseted, preferences, "ForestReseted")) {
        WorldLocalSaveData& forest = save.GetSave(FirstLocationId);
        forest.LevelNumber = 0;
        forest.ResetParticles();
    }
    if (IsDue(save.CurrentLevelReset, preferences, "CurrentLevelReset")) save.ResetCurrentLevelProgress();
}

/// The saved one, unless a locked location comes first.
const LocationModel& ChooseLocation(WorldSaveData& save, LocationDatabase& locations) {
    const LocationModel* previous = &locations.Maps().front();
    for (const LocationModel& location : locations.Maps()) {
        // GetSave creates a missing entry as locked, so a location new to this save counts as
        // locked here.
        if (save.GetSave(location.LocationId).State == LocationState::locked) {
            // A locked location is chosen only if the one before it is complete. With the first
            // complete and the second locked, a saved third gives the second; with the first
            // merely active, it gives the first.
            return save.GetSave(previous->LocationId).State == LocationState::complete ? location : *previous;
        }
        if (location.LocationId == save.LocationID) break;
        previous = &location;
    }
    return locations.GetLocation(save.LocationID);
}

}  // namespace

void UpdatePlayerProgress(WorldSaveData& save, LocationDatabase& locations, Preferences& preferences) {
    ResetOnce(save, preferences);
    save.LocationID = ChooseLocation(save, locations).LocationId;
    for (const LocationModel& location : locations.Maps()) {
        WorldLocalSaveData& entry = save.GetSave(location.LocationId);
        // Applies when a location has fewer levels than the save expects: number 7 of 5 levels
        // becomes 4, and its collected pieces go, as they belong to another level.
        if (entry.LevelNumber < location.LevelsCount()) continue;
        entry.LevelNumber = location.LevelsCount() - 1;
        entry.ResetParticles();
    }
}

float LocationMultiplier(const WorldSaveData& save, LocationDatabase& locations) {
    float multiplier = 1;
    for (const auto& [id, entry] : save.LocationSaves) {
        // Percentages add up and do not compound: 5 and 10 give 1.15.
        if (entry.State == LocationState::complete) multiplier += locations.GetLocation(id).AntPowerExtraPercent / 100;
    }
    return multiplier;
}

int NextLevelNumber(const WorldLocalSaveData& entry, const LocationModel& location) {
    // After the last level it starts over: with 5 levels, 4 is followed by 0.
    return entry.LevelNumber + 1 < location.LevelsCount() ? entry.LevelNumber + 1 : 0;
}

void StepBack(WorldSaveData& save, LocationDatabase& locations) {
    // Goes back at least one step. On entering the previous location, its own saved level number
    // is tried first.
    do {
        WorldLocalSaveData& entry = save.LocalSave();
        const std::string& previous = locations.GetPreviousLocation(save.LocationID).LocationId;
        if (entry.LevelNumber > 0) {
            --entry.LevelNumber;
            entry.ResetParticles();
        } else if (std::exchange(save.LocationID, previous) == previous) {
            // Only the first location is its own predecessor, so nothing lies further back, and
            // the search ends even if this level is not on the device.
            return;
        }
    } while (!locations.IsLevelLocal(locations.GetLocation(save.LocationID), save.LocalSave().LevelNumber));
}

}  // namespace colony
