#pragma once

#include <string>
#include <vector>

#include "core/numbers/super_number.h"
#include "engine/base/event.h"
#include "services/fwd.h"

/// What the services need to know of the layers above them. Each is looked up on first use, and may be missing.
namespace services {

/// Where the player stands, as the world and resource records have it.
struct PlayerProgress {
    int incrementalLevelNumber = 0;
    std::string levelId;
    std::string locationId;
    /// These two are of the resource record's last location.
    SuperNumber refill;
    SuperNumber food;
    SuperNumber gems;
};

/// For the parameters that every analytics event carries. Bound for the project: events begin before the colony does.
class IProgressSource {
public:
    virtual ~IProgressSource() = default;
    virtual PlayerProgress GetProgress() const = 0;
};

/// For `LocationRemoteConfig`. Bound for the project.
class ILocationList {
public:
    virtual ~ILocationList() = default;
    /// In the order of the location database.
    virtual std::vector<std::string> LocationIds() const = 0;
};

/// For the milestones. Bound in the colony's scene.
class ILevelUpSource {
public:
    virtual ~ILevelUpSource() = default;
    /// The handler is called once for each level that the colony gains.
    virtual Subscription SubscribeToLevelUp(std::function<void()> handler) = 0;
};

/// For the banner check. Bound in the colony's scene or the interface's.
class IBannerProgress {
public:
    virtual ~IBannerProgress() = default;
    virtual int AntCount() const = 0;
    virtual int MinAntCountForBoosters() const = 0;
    virtual bool IsTutorialComplete() const = 0;
    virtual bool HasCompletedStage(std::string_view stage) const = 0;
};

}  // namespace services
