#pragma once

#include "colony/world/locations/location_model.h"
#include "colony/world/locations/world_save_data.h"
#include "engine/base/guards.h"

namespace colony {

/// The locations in the order they are played, and the downloads of their bundles. One for the colony's scene.
class LocationDatabase {
public:
    static constexpr char Key[] = "settings/locations";

    void Describe(Archive& archive);
    void Construct(ContentDelivery& contentDelivery, Scheduler& scheduler, Assets& assets, Log& gameLog);

    std::vector<LocationModel>& Maps() { return locations; }
    /// In these three an unknown id counts as the first location.
    LocationModel& GetLocation(std::string_view id) { return locations[IndexOf(id)]; }
    /// Null after the last.
    LocationModel* GetNextLocation(std::string_view id);
    /// The first location is its own predecessor.
    LocationModel& GetPreviousLocation(std::string_view id);

    void Init();
    /// Whether the level and its ground are on the device already.
    bool IsLevelLocal(const LocationModel& model, int levelNumber) const;
    /// Whether they are on the device now. Only one such download runs at a time.
    Task<bool> TryDownloadLevel(const LocationModel* model, int levelNumber);
    /// Downloads the current level and the two after it, unless it is already doing so.
    Task<> CheckMissingDependencies(WorldSaveData* save);
    std::vector<std::string> UpcomingBundles(WorldSaveData& save);

private:
    std::size_t IndexOf(std::string_view id) const;

    std::vector<LocationModel> locations;
    ContentDelivery* delivery = nullptr;
    Log* log = nullptr;
    BusyFlag asyncOperation;
    BusyFlag missingOperation;
};

}  // namespace colony
