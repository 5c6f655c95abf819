#pragma once

#include <map>

#include "colony/world/baked/baked_ground.h"
#include "colony/world/baked/level_file.h"
#include "engine/async/task.h"

namespace colony {

struct LocationLevelList {
    /// Bundles, in the order they are played.
    std::vector<std::string> levels;

    void Describe(Archive& archive);
};

/// One location: its description, and the bundles of it that are loaded. The `LocationDatabase` owns it.
class LocationModel {
public:
    void Describe(Archive& archive);

    /// Chooses the list of levels, and forgets what was loaded.
    void Init(int index);
    const std::vector<std::string>& LevelsRef() const { return levelLists[listIndex].levels; }
    int LevelsCount() const { return static_cast<int>(LevelsRef().size()); }

    /// These two throw if the bundle cannot be had.
    Task<std::shared_ptr<BakedGround>> GetGround();
    Task<std::shared_ptr<LevelFile>> GetLevel(int index);
    /// Unloading what is not loaded does nothing.
    void UnloadLevel(int index) { loadedAssets.erase(LevelsRef().at(index)); }
    void UnloadGround() { loadedAssets.erase(Ground); }
    /// Ends once the objects destroyed in this frame have let go of their assets, and the engine of those that
    /// nobody holds any more.
    Task<> UnloadUnused();

    std::string LocationId;
    /// Added to ant power, in percent, once the location is complete.
    float AntPowerExtraPercent = 1;
    /// Sprites.
    std::string NextLocationIcon;
    std::string NextLocationIconBack;
    std::string LoadingIcon;
    /// A bundle.
    std::string Ground;
    std::vector<Vec3> AntWithChestPath;
    /// Added to the placement of a skin's nest.
    Vec3 HoleLocalPosition;
    Vec3 HoleLocalEulerAngles;
    Vec3 HomeLocalPositionOffset;
    std::vector<LocationLevelList> levelLists;

private:
    friend class LocationDatabase;

    ContentDelivery* delivery = nullptr;
    Scheduler* scheduler = nullptr;
    Assets* assets = nullptr;
    int listIndex = 0;
    std::map<std::string, std::shared_ptr<void>> loadedAssets;
};

}  // namespace colony
