/*
 * Finds locations by id in playing order, and turns their levels into lists of bundles to measure
 * or download. The list must be read by Describe before Construct, which hands each location its
 * services; downloads need both. The two download tasks hold separate flags, so neither keeps the
 * other from starting.
 */
#include "colony/world/locations/location_database.h"

#include "colony/world/content/content_delivery.h"
#include "engine/base/log.h"

namespace colony {

void LocationDatabase::Describe(Archive& archive) {
    archive.Field("locations", locations);
    if (locations.empty()) archive.Reject("there is no location");
}

void LocationDatabase::Construct(ContentDelivery& contentDelivery, Scheduler& scheduler, Assets& assets, Log& gameLog) {
    delivery = &contentDelivery;
    log = &gameLog;
    for (LocationModel& location : locations) {
        location.delivery = delivery;
        location.scheduler = &scheduler;
        location.assets = &assets;
    }
}

std::size_t LocationDatabase::IndexOf(std::string_view id) const {
    const auto found =
        std::find_if(locations.begin(), locations.end(), [&](auto& each) { return each.LocationId == id; });
    return found == locations.end() ? 0 : found - locations.begin();
}

LocationModel* LocationDatabase::GetNextLocation(std::string_view id) {
    // An unknown id has index 0, so it is followed by the second location.
    const std::size_t next = IndexOf(id) + 1;
    return next < locations.size() ? &locations[next] : nullptr;
}

LocationModel& LocationDatabase::GetPreviousLocation(std::string_view id) {
    // The maximum is taken before the subtraction because the index is unsigned: 0 becomes 1 and
    // then 0 instead of wrapping round.
    return locations[std::max<std::size_t>(IndexOf(id), 1) - 1];
}

void LocationDatabase::Init() {
    delivery->Init();
}

bool LocationDatabase::IsLevelLocal(const LocationModel& model, int levelNumber) const {
    return delivery->GetDownloadSize({model.Ground, model.LevelsRef().at(levelNumber)}) == 0;
}

Task<bool> LocationDatabase::TryDownloadLevel(const LocationModel* model, int levelNumber) {
    if (!model) {
        log->Error("LoadTest: model == Null");
        co_return false;
    }
    // Held in a named variable so that the flag stays taken across the co_await, until the task
    // ends.
    const auto running = asyncOperation.TryEnter();
    if (!running) {
        log->Error("LoadTest: asyncOperation not Done");
        co_return false;
    }
    co_return co_await delivery->Download({model->Ground, model->LevelsRef().at(levelNumber)});
}

std::vector<std::string> LocationDatabase::UpcomingBundles(WorldSaveData& save) {
    // One budget shared by both calls of add. At level 8 of a location with 10, it takes levels 8
    // and 9, then level 0 of the next location.
    int wanted = 3;
    std::vector<std::string> bundles;
    const auto add = [&](const LocationModel& location, int first) {
        bundles.push_back(location.Ground);
        for (int level = first; level < location.LevelsCount() && wanted > 0; ++level, --wanted) {
            bundles.push_back(location.LevelsRef()[level]);
        }
    };
    add(GetLocation(save.LocationID), save.LocalSave().LevelNumber);
    // With the budget spent, the next location's ground is not asked for either.
    if (const LocationModel* next = GetNextLocation(save.LocationID); next && wanted > 0) add(*next, 0);
    return bundles;
}

Task<> LocationDatabase::CheckMissingDependencies(WorldSaveData* save) {
    const auto running = missingOperation.TryEnter();
    if (running) co_await delivery->Download(UpcomingBundles(*save));
}

}  // namespace colony
