#pragma once

#include "colony/fwd.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/roles.h"
#include "services/remote_config/rate_us_remote_config.h"

namespace colony {

/// Counts level-ups and notices updates of the game, to know when to ask for a review. One for the colony's scene.
class RateUsController : public IInitializable {
public:
    RateUsController(DataContainer& dataContainer, EconomyModelContainer& economy, RateUsRemoteConfig& config,
                     IDevice& device, Log& log);

    void Initialize() override;
    void LevelUp();
    /// Whether a prompt is due at this level. If so, it counts as shown.
    bool TakePrompt();

private:
    RateUsData& data;
    EconomyModelContainer& economy;
    const RateUsRemoteConfig& config;
    IDevice& device;
    Log& log;
    Subscription levelUps;
};

/// The store's own review sheet. One for the colony's scene.
class NativeRateUsManager {
public:
    NativeRateUsManager(IStore& store, Log& log) : store(store), log(log) {}

    Task<bool> Request();
    /// Requests it first.
    Task<bool> LaunchReview();

private:
    Task<bool> Step(std::string name, Task<int> (IStore::*operation)());

    IStore& store;
    Log& log;
};

}  // namespace colony
