/*
 * Turns a location id into a level-list index by finding the id's position in the location list
 * and using it in the remote indexes or, past their end, in the authored defaults.
 */
#include "services/remote_config/location_remote_config.h"

namespace services {

namespace {

constexpr std::string_view IndexesKey = "Location_Indexes";

}  // namespace

void LocationRemoteConfig::Describe(Archive& archive) {
    BasicRemoteConfig::Describe(archive);
    archive.Field("defaultLevelIndexes", defaultLevelIndexes);
    archive.Remote("locationLevelIndexes", locationLevelIndexes, IndexesKey);
}

void LocationRemoteConfig::Construct(RemoteConfigSource& source, Lazy<ILocationList> locationList) {
    locations = locationList;
    BasicRemoteConfig::Construct(source);
}

void LocationRemoteConfig::OnUpdatedCalled() {
    ParseRemoteJson(IndexesKey, locationLevelIndexes, remoteIndexes);
}

int LocationRemoteConfig::GetLocationIndex(std::string_view id) const {
    if (!locations.TryGet()) return 0;
    const std::vector<std::string> ids = locations->LocationIds();
    const std::size_t position = std::find(ids.begin(), ids.end(), id) - ids.begin();
    if (position == ids.size()) return 0;
    // With remote indexes [2, 0] and defaults [1, 1, 3], position 1 gives 0 from the remote list
    // and position 2 falls through to the default 3.
    if (position < remoteIndexes.value.size()) return remoteIndexes.value[position];
    return position < defaultLevelIndexes.size() ? defaultLevelIndexes[position] : 0;
}

}  // namespace services
