#include "colony/world/locations/world_save_data.h"

namespace colony {

void WorldLocalSaveData::ResetParticles() {
    LevelStage = 0;
    CollectedParticles.clear();
}

void WorldLocalSaveData::Describe(Archive& archive) {
    archive.Field("LocationListIndex", LocationListIndex);
    archive.Field("LevelID", LevelID);
    archive.Field("LevelNumber", LevelNumber);
    archive.Field("LevelStage", LevelStage);
    archive.Field("Progress", Progress);
    archive.Field("State", State);
    archive.Field("CollectedParticles", CollectedParticles);
    if (!archive.IsReading()) return;

    // Only a damaged file has these, and they would index outside the lists or leave the map without a state.
    LevelNumber = std::max(LevelNumber, 0);
    LevelStage = std::max(LevelStage, 0);
    Progress = std::clamp(Progress, 0.f, 100.f);
    State = std::clamp(State, LocationState::locked, LocationState::complete);
}

void WorldSaveData::ResetCurrentLevelProgress() {
    for (auto& [id, entry] : LocationSaves) entry.ResetParticles();
}

void WorldSaveData::Describe(Archive& archive) {
    // The copy of the current entry is written but never read: its list would be appended to the entry's own.
    WorldLocalSaveData* current = archive.IsReading() ? nullptr : &LocalSave();
    archive.Field("LocationID", LocationID);
    archive.Field("IncrementalLevelNumber", IncrementalLevelNumber);
    archive.Field("LocationSaves", LocationSaves);
    // A file from before the record noted the resets has been through them: every start ran them before it played.
    const bool notedNothing = archive.IsReading() && archive.IsSave() && !archive.Has("ForestReseted");
    if (notedNothing) ForestReseted = CurrentLevelReset = 1;
    archive.Field("ForestReseted", ForestReseted);
    archive.Field("CurrentLevelReset", CurrentLevelReset);
    if (current) archive.Field("LocalSave", *current);
}

}  // namespace colony
