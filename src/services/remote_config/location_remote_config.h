#pragma once

#include "engine/di/container.h"
#include "services/colony_queries.h"
#include "services/remote_config/basic_remote_config.h"

namespace services {

struct RemoteIndexes {
    std::vector<int> value;

    void Describe(Archive& archive) { archive.Field("value", value); }
};

/// Which of its level lists each location should use. One for the project.
class LocationRemoteConfig : public BasicRemoteConfig {
public:
    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, Lazy<ILocationList> locationList);

    /// 0 for a location that is unknown or has no index.
    int GetLocationIndex(std::string_view id) const;

    std::vector<int> defaultLevelIndexes;

protected:
    void OnUpdatedCalled() override;

private:
    Lazy<ILocationList> locations;
    /// The JSON of `remoteIndexes`.
    std::string locationLevelIndexes;
    RemoteIndexes remoteIndexes;
};

}  // namespace services
