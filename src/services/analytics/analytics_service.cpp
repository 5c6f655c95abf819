/*
 * Passes events and consent on to the networks, and adds the common parameters to each event on
 * the way. `Track` does nothing until `ShareData(true)` has been called, and stops again after
 * `ShareData(false)`. Initialization, tracking and consent all go through `ForEachNetwork`, which
 * keeps the failure of one network from the rest.
 */
#include "services/analytics/analytics_service.h"

#include "engine/host/clock.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/analytics_names.h"

namespace services {

AnalyticsParameters CommonParametersProvider::GetCommonParameters(std::string_view eventName) const {
    AnalyticsParameters common{{"event_timestamp", NowUnixWithMillis(clock.UtcNow())}};
    // Install events, and those raised while no progress source can be had, carry the timestamp
    // alone.
    if (eventName == Events::Install || eventName == Events::InstallAso || !progress.TryGet()) return common;

    const PlayerProgress now = progress->GetProgress();
    // Sent as text in both cases, so that a missing level can be empty instead of 0.
    common["level_number"] = now.levelId.empty() ? "" : std::to_string(now.incrementalLevelNumber);
    common["level_id"] = now.levelId;
    common["location"] = now.locationId;
    common["location_index"] = 0;
    common["dna"] = now.refill.ToLine();
    common["food"] = now.food.ToLine();
    common["gems"] = now.gems.ToLine();
    return common;
}

void AnalyticsService::Init() {
    log.Info("Initialize AnalyticsService.");
    ForEachNetwork("Initialization", [&](IAnalyticsNetwork& network) {
        log.Info("Initialize Analytics Network: {}", network.Name());
        network.Init();
    });
}

void AnalyticsService::Track(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (!trackAnalytics) return;
    AnalyticsParameters all = parameters;
    // A common parameter replaces one of the same name given by the caller.
    for (const auto& [name, value] : commonParametersProvider.GetCommonParameters(eventName)) all[name] = value;
    ForEachNetwork("Tracking", [&](IAnalyticsNetwork& network) { network.Track(eventName, all); });
}

void AnalyticsService::ShareData(bool status) {
    log.Info("Analytics share data with status {}", TrueOrFalse(status));
    // Set before the event below is raised, because those waiting for it check `IsTracking` again.
    // The networks are told in between, so an event tracked by a handler finds them already
    // sharing.
    trackAnalytics = status;
    ForEachNetwork("Setting consent", [&](IAnalyticsNetwork& network) { network.ShareData(status); });
    if (status) trackingAllowed();
}

void AnalyticsService::ForEachNetwork(std::string_view action, const std::function<void(IAnalyticsNetwork&)>& call) {
    for (IAnalyticsNetwork* network : networks) {
        try {
            call(*network);
        } catch (const std::exception& error) {
            log.Error("{} failed for network: {} \n with exception {}", action, network->Name(), error.what());
        }
    }
}

}  // namespace services
