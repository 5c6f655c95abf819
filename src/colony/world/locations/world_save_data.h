#pragma once

#include "colony/resources/location_save_data.h"

namespace colony {

enum class LocationState { locked = 0, unlocked = 1, active = 2, complete = 3 };

/// The progress in one location.
struct WorldLocalSaveData {
    /// Stored and never used.
    int LocationListIndex = -1;
    /// The level started last.
    std::string LevelID;
    int LevelNumber = 0;
    int LevelStage = 0;
    /// Of the whole location, from 0 to 100.
    float Progress = 0;
    LocationState State = LocationState::locked;
    /// The child indices of the pieces collected in the current stage.
    std::vector<int> CollectedParticles;

    void ResetParticles();
    void Describe(Archive& archive);
};

/// Where the player is in every location.
struct WorldSaveData : SaveableBase {
    std::string LocationID = FirstLocationId;
    /// Counts the levels of the whole game, for analytics. It is never reset.
    int IncrementalLevelNumber = 1;
    OrderedMap<std::string, WorldLocalSaveData> LocationSaves;
    /// 1 once the one-time resets of older saves have run over this record, as the preferences also note: a damaged
    /// or lost preferences file must not run them again over the progress made since.
    int ForestReseted = 0;
    int CurrentLevelReset = 0;

    /// Creates the entry if it is new.
    WorldLocalSaveData& GetSave(const std::string& id) { return LocationSaves[id]; }
    /// The entry of the current location.
    WorldLocalSaveData& LocalSave() { return GetSave(LocationID); }
    void ResetCurrentLevelProgress();
    void Describe(Archive& archive) override;
};

}  // namespace colony
