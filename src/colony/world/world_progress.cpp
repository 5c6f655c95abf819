#include "colony/world/world_progress.h"

#include "engine/host/preferences.h"

namespace colony {

namespace {

void ResetOnce(WorldSaveData& save, Preferences& preferences) {
    if (preferences.GetInt("ForestReseted") == 0) {
        WorldLocalSaveData& forest = save.GetSave(FirstLocationId);
        forest.LevelNumber = 0;
        forest.ResetParticles();
        preferences.SetInt("ForestReseted", 1);
    }
    if (preferences.GetInt("CurrentLevelReset") == 0) {
        save.ResetCurrentLevelProgress();
        preferences.SetInt("CurrentLevelReset", 1);
    }
}

/// The saved one, unless a locked location comes first.
const LocationModel& ChooseLocation(WorldSaveData& save, LocationDatabase& locations) {
    const LocationModel* previous = &locations.Maps().front();
    for (const LocationModel& location : locations.Maps()) {
        if (save.GetSave(location.LocationId).State == LocationState::locked) {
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
        if (entry.LevelNumber < location.LevelsCount()) continue;
        entry.LevelNumber = location.LevelsCount() - 1;
        entry.ResetParticles();
    }
}

float LocationMultiplier(const WorldSaveData& save, LocationDatabase& locations) {
    float multiplier = 1;
    for (const auto& [id, entry] : save.LocationSaves) {
        if (entry.State == LocationState::complete) multiplier += locations.GetLocation(id).AntPowerExtraPercent / 100;
    }
    return multiplier;
}

int NextLevelNumber(const WorldLocalSaveData& entry, const LocationModel& location) {
    return entry.LevelNumber + 1 < location.LevelsCount() ? entry.LevelNumber + 1 : 0;
}

void StepBack(WorldSaveData& save, LocationDatabase& locations) {
    do {
        WorldLocalSaveData& entry = save.LocalSave();
        const std::string& previous = locations.GetPreviousLocation(save.LocationID).LocationId;
        if (entry.LevelNumber > 0) {
            --entry.LevelNumber;
            entry.ResetParticles();
        } else if (std::exchange(save.LocationID, previous) == previous) {
            return;
        }
    } while (!locations.IsLevelLocal(locations.GetLocation(save.LocationID), save.LocalSave().LevelNumber));
}

}  // namespace colony
